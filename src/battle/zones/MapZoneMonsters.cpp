/*
 * Fills a zone with the monsters of a drawn wave, reveals them, and keeps more coming. CreateWave
 * places them hidden in a list held in shared state, not in the zone, so the static queries work
 * without a zone at hand. Release is the step that shows a monster, readies it and announces it.
 * Timed waves and respawns run as tasks, which check a monster again after each wait because it
 * may be gone by then.
 */
#include "battle/BattleManager.h"
#include "battle/BattleRewards.h"
#include "battle/RunScreens.h"
#include "battle/zones/MapZone.h"
#include "battle/zones/SpawnSystem.h"
#include "battle/zones/Waves.h"
#include "data/TableExtensions.h"
#include "engine/text/Text.h"
#include "stage/effects/EffectManager.h"
#include "units/UnitEvents.h"
#include "units/monsters/MonsterBase.h"
#include "units/player/PlayerBase.h"

namespace game {
namespace {

using namespace TableManager;

constexpr const char* kWarningEffect = "Prefabs/Effect/common/ef_reSpawn_monster";

struct Floor {
    int ZONE_UNIT_INDEX = 0;
    MapZone::Monsters m_monsterList;
};

// An index with no row in the monster table counts as no minion, so such a row is never respawned.
bool IsMinion(const Data_Wave_MonRow& row) {
    const Data_MonsterRow* monster = _DATA_MONSTER().GetRow(row.m_MonsterIndex);
    return monster && monster->m_Type != eMONSTR_TYPE::ELITE && monster->m_Type != eMONSTR_TYPE::BOSS;
}

/// A copy, since a monster may add others to the list while it is walked.
MapZone::Monsters ListedMonsters() {
    MapZone::Monsters monsters = MapZone::MonsterList();
    std::erase_if(monsters, [](const Ref<MonsterBase>& monster) { return !monster; });
    return monsters;
}

} // namespace

const MapZone::Monsters& MapZone::MonsterList() {
    return EditMonsterList();
}

MapZone::Monsters& MapZone::EditMonsterList() {
    return State<Floor>().m_monsterList;
}

// Hands out the present value and then steps it. CreateWave resets it to 1, so the first taker on
// a floor gets 1 and the next gets 2.
int MapZone::TakeUnitIndex() {
    return State<Floor>().ZONE_UNIT_INDEX++;
}

// The talent value is a percentage of the clear experience. With 50 experience and a talent of 10,
// the bonus is 50 * 10 * 0.01 = 5, which gives 55. Without a player there is no bonus, and without
// a stage the result is 0.
int MapZone::GetExp(const Data_StageRow* stageRow) {
    if (!stageRow) return 0;
    const int exp = BattleRewards::ClearExp(*stageRow);
    const Ref<PlayerBase> player = PlayerBase::Main();
    const float talent = player ? player->GetTalentValue(eTALENT_TYPE::EXP_UP) : 0;
    return exp + Math::RoundToInt(talent * static_cast<float>(exp) * 0.01f);
}

// The former floor's monsters are hidden before the list is cleared, since afterwards they could
// no longer be reached through it. The unit index starts over first, ahead of any new monster.
void MapZone::CreateWave() {
    State<Floor>().ZONE_UNIT_INDEX = 1;
    ActiveMonster(false);
    EditMonsterList().clear();
    // The last floor's hazards must not stand on one that has no wave.
    if (m_goMapObject) m_goMapObject->Destroy();
    const Data_Wave_GroupRow* wave = DrawWave(*m_stageRow);
    if (!wave) return;

    for (const Data_Wave_MonRow* row : MonstersOf(*wave)) {
        if (!PassesChance(*row)) continue;
        if (const Ref<Object> point = FindSpawnPoint(*row)) PlaceMonster(*row, *point);
    }
    const Monsters placed = ListedMonsters();
    // The stage's experience is split evenly among the monsters that were really placed, so failed
    // chances and missing spawn points raise each share. With 100 experience and 4 monsters, each
    // drops 25. An empty list skips the loop, and with it the division by zero.
    for (const Ref<MonsterBase>& monster : placed)
        monster->dropExp = static_cast<float>(GetExp(m_stageRow)) / static_cast<float>(placed.size());
    CreateMapObject(*wave);
}

void MapZone::CreateMapObject(const Data_Wave_GroupRow& row) {
    if (!row.m_WaveObjectResource.empty()) m_goMapObject = Template<>(row.m_WaveObjectResource).Instantiate(&Owner());
}

Ref<Object> MapZone::FindSpawnPoint(const Data_Wave_MonRow& row) const {
    const Ref<Object> point = m_spawnSystem ? m_spawnSystem->GetChild(row.m_SpawnPoint) : nullptr;
    if (!point) Log::Info("spawn point not found : " + row.m_SpawnPoint);
    return point;
}

Ref<MonsterBase> MapZone::CreateMonster(const std::string& monsterIndex, Vec3 pos, Quat rot) {
    const Ref<MonsterBase> monster = MonsterBase::Create(monsterIndex, pos, rot);
    if (!monster) {
        Log::Error("monster resource not found : " + monsterIndex);
        return {};
    }
    monster->isOriginal = true;
    // The pool may hand out one that has already died on this floor.
    if (std::ranges::count(MonsterList(), monster) == 0) EditMonsterList().push_back(monster);
    return monster;
}

// The monster is listed at once but stays hidden until Release. Its stats come from the wave row
// together with the stage's attack and health values.
Ref<MonsterBase> MapZone::PlaceMonster(const Data_Wave_MonRow& row, const Object& point) {
    const Ref<MonsterBase> monster = CreateMonster(row.m_MonsterIndex, point.Position(), point.Rotation());
    if (!monster) return {};
    monster->SetData(row, m_stageRow->m_MonAtkFow, m_stageRow->m_MonHpFow);
    monster->stageTableIdx = StageIndex();
    monster->SetActive(false);
    return monster;
}

void MapZone::ActiveMonster(bool shown) {
    for (const Ref<MonsterBase>& monster : ListedMonsters()) monster->SetActive(shown);
}

void MapZone::ReadyMonster() {
    // Not what is in play already: one let loose while the floor opened, and what it died into, such as a snake's
    // child in mid-hop.
    for (const Ref<MonsterBase>& monster : ListedMonsters()) {
        if (!monster->IsInPlay()) Release(*monster);
    }
}

// The monster is active before Ready runs, and listeners of monsterShown hear of it only once
// Ready is done.
void MapZone::Release(MonsterBase& monster) {
    monster.SetActive(true);
    monster.Ready();
    UnitEvents::Get().monsterShown.Fire(&monster);
}

// Elites count with the bosses here: true asks for an elite or a boss, false for anything else.
// FirstBoss, by contrast, passes over elites.
bool MapZone::IsAliveMonster(bool isBoss) {
    return std::ranges::any_of(MonsterList(), [isBoss](const Ref<MonsterBase>& monster) {
        return IsPresent(monster) && monster->IsEliteOrBoss() == isBoss;
    });
}

Ref<MonsterBase> MapZone::FirstBoss() {
    const auto found = std::ranges::find_if(MonsterList(), [](auto monster) { return monster && monster->IsBoss(); });
    return found == MonsterList().end() ? nullptr : *found;
}

int MapZone::GetAliveMonster() {
    return static_cast<int>(std::ranges::count_if(MonsterList(), [](const Ref<MonsterBase>& monster) {
        return IsPresent(monster) && !monster->IsEliteOrBoss();
    }));
}

// Walks a copy, since a death may add monsters to the list. Those added meanwhile are not killed
// by this call.
void MapZone::KillAllMonster() {
    for (const Ref<MonsterBase>& monster : ListedMonsters()) {
        if (monster->IsAlive()) monster->JustKilled();
    }
}

// Gathers the elites into one bar. With none on the floor, the bar is left as it is.
void MapZone::UpdateEliteMonsterHP() {
    Monsters elites = ListedMonsters();
    std::erase_if(elites, [](const Ref<MonsterBase>& monster) {
        return !monster->DataRow() || monster->DataRow()->m_Type != eMONSTR_TYPE::ELITE;
    });
    if (!elites.empty()) RunScreens::Get().ShowBossBar(elites);
}

// The highest respawn group among the monsters of the set. Groups "1", "3" and "2" give 3, while
// text that is no number counts as 0, as does a stage without sets.
int MapZone::LastWave() const {
    // By the group's first set, whichever was drawn.
    const auto& waves = TableExtensions::GetRows(_DATA_WAVE_GROUP(), m_stageRow->m_LinkWaveGroup);
    int last = 0;
    if (waves.empty()) return last;
    for (const auto* row : MonstersOf(*waves.front())) last = std::max(last, ParseInt(row->m_RespawnGroup).value_or(0));
    return last;
}

Task MapZone::coReleaseWave(int wave) {
    Monsters monsters = ListedMonsters();
    // The group is compared as text, so wave 2 takes the rows whose group is "2". Monsters without
    // a wave row, such as those made by CreateMonster alone, stay out unless they were given one
    // elsewhere.
    std::erase_if(monsters, [wave](const Ref<MonsterBase>& monster) {
        return !monster->WaveRow() || monster->WaveRow()->m_RespawnGroup != std::to_string(wave);
    });
    for (const Ref<MonsterBase>& monster : monsters) EffectManager::Play(kWarningEffect, monster->Position());
    co_await Wait::Seconds(1);
    for (const Ref<MonsterBase>& monster : monsters) {
        // A monster may have been destroyed during the second of warning.
        if (!monster) continue;
        EffectManager::Play(kSpawnEffect, monster->Position());
        Release(*monster);
    }
}

// Any earlier loop is stopped first, so no two of them spawn into the same zone.
void MapZone::RespawnMonster() {
    StopRespawn();
    m_respawnCoroutine = StartTask(coRespawnMonster());
}

// Stops the loop and also the single spawns it has started, which run as tasks of their own. Both
// members are emptied before their tasks are stopped.
void MapZone::StopRespawn() {
    std::exchange(m_respawnCoroutine, {}).Stop();
    for (const Task& spawn : std::exchange(m_listCreateMonCoroutine, {})) spawn.Stop();
}

// Draws a new set each round until the stage has none to draw. MONSTER_ZERO first waits until no
// ordinary monster is present, NORMAL waits for the stage's respawn time, and other types go on at
// once. The second at the end of the loop keeps rounds apart in every case.
Task MapZone::coRespawnMonster() {
    const auto type = static_cast<eRESPAWN_TYPE>(m_stageRow->m_RespawnType);
    while (true) {
        while (type == eRESPAWN_TYPE::MONSTER_ZERO && IsAliveMonster(false)) co_await Wait::EndOfFrame();
        if (type == eRESPAWN_TYPE::NORMAL) co_await Wait::Seconds(m_stageRow->m_RespawnTime);

        const Data_Wave_GroupRow* wave = DrawWave(*m_stageRow);
        if (!wave) co_return;
        // Finished spawns are dropped each round, or the list would grow for as long as the loop
        // runs.
        std::erase_if(m_listCreateMonCoroutine, [](const Task& spawn) { return !spawn.IsRunning(); });
        for (const Data_Wave_MonRow* row : MonstersOf(*wave)) {
            while (GetAliveMonster() > m_stageRow->m_MaxMonsterCount) co_await Wait::Seconds(0.1f);
            // A roll of 0 would pass a chance of 0 in PassesChance, so rows without a chance are
            // ruled out beforehand.
            if (row->m_Chance <= 0 || !PassesChance(*row)) continue;
            if (const Ref<Object> point = FindSpawnPoint(*row); point && IsMinion(*row))
                m_listCreateMonCoroutine.push_back(StartTask(coRespawnMonster(row, point)));
        }
        co_await Wait::Seconds(1);
    }
}

// Shows the warning for 0.8 seconds, then places the monster hidden and releases it a frame later.
// The floor's list holds it from the moment of placing, so it may be removed during that frame and
// is checked again.
Task MapZone::coRespawnMonster(const Data_Wave_MonRow* row, Ref<Object> child) {
    constexpr float kWarningSeconds = 0.8f;
    RunScreens::Get().WarnOfSpawn(child->Position(), kWarningSeconds);
    co_await Wait::Seconds(kWarningSeconds);
    EffectManager::Play(kSpawnEffect, child->Position());
    const Ref<MonsterBase> monster = PlaceMonster(*row, *child);
    if (!monster) co_return;
    monster->isRespawn = true;
    co_await Wait::Frame();
    if (monster) Release(*monster);
}

} // namespace game
