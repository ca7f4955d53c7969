/*
 * Runs survival's single floor. Create comes before Active, since the waves read the stage row
 * that it stores. Active places the player and camera and starts a task that begins the drops and,
 * three seconds later, the spawn loop. Waves and single spawns share one monster list, in which
 * the fallen wait to be used again. Apart from that, a pass after each frame starts the pick-up of
 * drops near the player.
 */
#include "battle/survival/MapZoneSurvival.h"

#include "account/Talent.h"
#include "app/audio/Sound.h"
#include "app/popups/UIPopupBase.h"
#include "battle/BattleManager.h"
#include "battle/BattleRewards.h"
#include "battle/RunScreens.h"
#include "battle/drops/IngameDropManager.h"
#include "battle/zones/MapZone.h"
#include "battle/zones/Waves.h"
#include "data/TableManager.h"
#include "engine/content/Register.h"
#include "stage/CameraManger.h"
#include "stage/effects/EffectManager.h"
#include "units/UnitEvents.h"
#include "units/monsters/MonsterBase.h"
#include "units/monsters/MonsterDebuff.h"
#include "units/player/PlayerBase.h"
#include "units/projectiles/BaseBullet.h"

namespace game {
namespace {

/// No wave comes while this many live.
constexpr int kMostMonsters = 50;
/// Every so many levels, the waves come a second sooner.
constexpr int kLevelsPerSecond = 5;
/// How far from the player, sideways and along, a monster may appear.
constexpr int kSpawnWidth = 150, kSpawnLength = 250;
constexpr float kPickUpDistance = 15;
constexpr float kSoftWidth = 0.2f;

// Empty if the key has no resource row, in which case ReuseOrMake returns nothing.
Template<MonsterBase> TemplateOf(const std::string& key) {
    const MonsterBase::Rows rows = MonsterBase::FindRows(key);
    return rows.resource ? MonsterBase::GetObejct(rows.resource->m_Resource) : Template<MonsterBase>();
}

} // namespace

REGISTER(MapZoneSurvival, cameraSize, camBox, spawnPoint, levelUpExpSpeed);

void MapZoneSurvival::Create(const Data_StageRow& stageRow) {
    // Only the address is kept, so the row has to outlive the zone's use of it.
    m_stageRow = &stageRow;
    if (stageRow.m_BGM != "0") GameManager::PlayBGM(stageRow.m_BGM);
}

void MapZoneSurvival::Active() {
    EffectManager::GC();
    BaseBullet::GC();
    MapZone::WarpPlayer(spawnPoint->Position());
    if (const Ref<CameraManger> camera = CameraManger::Instance()) {
        camera->EnterZone(camBox, spawnPoint->Position());
        // A size of 0 leaves the soft zone alone too, not just the view.
        if (cameraSize > 0) {
            camera->SetViewSize(cameraSize);
            camera->BattleCamera().SetSoftZoneWidth(kSoftWidth);
        }
    }
    BattleManager::StartBattle();
    StartTask(coBattle());
}

Task MapZoneSurvival::coBattle() {
    co_await Wait::EndOfFrame();
    if (const auto drops = IngameDropManager::Instance()) drops->StartDropProcess_Survival();
    co_await Wait::Seconds(3);
    // The handle is kept so that StopRespawn can end the loop.
    m_respawnCoroutine = StartTask(coSpawn());
}

Task MapZoneSurvival::coSpawn() {
    while (!RunRecord::IsOver()) {
        while (LivingCount() >= kMostMonsters) co_await Wait::Frame();
        // Integer division shortens the wait in whole seconds: at level 12 it is 12 / 5 = 2
        // seconds less than the row's time. The level is read before the wait, so one gained
        // meanwhile counts from the next wave.
        const int sooner = RunRecord::BattleData().playerLevel / kLevelsPerSecond;
        co_await Wait::Seconds(m_stageRow->m_RespawnTime - static_cast<float>(sooner));
        CreateWave();
    }
}

void MapZoneSurvival::CreateWave() {
    const Data_Wave_GroupRow* wave = DrawWave(*m_stageRow);
    if (!wave) return;
    // A whole group on top of 49 would pass the cap.
    int room = kMostMonsters - LivingCount();
    // With 49 living, room is 1 and the loop ends after the first monster that is really made,
    // while a failed one takes up no room. No chance is rolled for each monster here, unlike in
    // the overload that takes a stage row.
    for (const Data_Wave_MonRow* row : MonstersOf(*wave)) {
        if (room <= 0) break;
        if (CreateMonster(*row)) --room;
    }
}

void MapZoneSurvival::CreateMonster(const Data_StageRow& stageRow) {
    // The exchange empties the member before the old monsters are destroyed, so the new wave finds
    // none of them to reuse.
    for (const Ref<MonsterBase>& monster : std::exchange(m_monsterList, {})) {
        if (monster) monster->Owner().Destroy();
    }
    const Data_Wave_GroupRow* wave = DrawWave(stageRow);
    if (!wave) return;
    for (const Data_Wave_MonRow* row : MonstersOf(*wave)) {
        if (PassesChance(*row)) CreateMonster(*row);
    }
}

void MapZoneSurvival::ActiveMonster(bool tf) {
    for (const Ref<MonsterBase>& monster : m_monsterList) {
        if (monster) monster->SetActive(tf);
    }
}

void MapZoneSurvival::ReadyMonster() {
    for (const Ref<MonsterBase>& monster : m_monsterList) {
        if (monster) MapZone::Release(*monster);
    }
}

Task MapZoneSurvival::coBattleStart() {
    co_await Wait::Seconds(1);
    if (GameManager::TALENT::GetLevel(eTALENT_TYPE::HONOR) > 0) {
        // The clear rewards wait until this popup is closed. If no popup comes, they follow at
        // once.
        const Ref<UIPopupBase> popup = RunScreens::Get().OfferLevelUp(RunScreens::Reroll::None);
        while (popup && popup->IsShow()) co_await Wait::Frame();
    }
    BattleRewards::ZoneClear();
}

// The list is taken by value because the task goes on across many frames and strikes drops from
// its own copy. A drop that is gone or inactive counts as taken: if 3 of 8 went since the last
// look, one gain of 3 points is awaited before the next look.
Task MapZoneSurvival::coUpdateExp(std::vector<Ref<IngameDropObject>> drops) {
    while (!drops.empty()) {
        co_await Wait::Seconds(0.2f);
        const size_t taken = std::erase_if(drops, [](const auto& drop) { return !drop || !drop->isActive(); });
        if (taken > 0) co_await MapZone::coGainExp(static_cast<float>(taken), levelUpExpSpeed);
    }
}

// Fallen monsters stay in the list for reuse, so its size is not the number living. Both the spawn
// loop and CreateWave measure the cap with this.
int MapZoneSurvival::LivingCount() const {
    // One readied in this frame is alive only from its end, but it counts already.
    return static_cast<int>(std::ranges::count_if(m_monsterList, [](const Ref<MonsterBase>& monster) {
        return IsPresent(monster) || (monster && monster->IsInPlay() && monster->Hp() > 0);
    }));
}

// The row chooses the template for a new monster only, since a free one is returned whatever its
// kind. The template is looked up first, so a row without one gives nothing even while a monster
// is free.
Ref<MonsterBase> MapZoneSurvival::ReuseOrMake(const Data_Wave_MonRow& row) {
    const Template<MonsterBase> prefab = TemplateOf(row.m_MonsterIndex);
    if (!prefab) return {};
    const auto free = std::ranges::find_if(m_monsterList, [](const Ref<MonsterBase>& monster) {
        return monster && !monster->IsRunning() && !IsPresent(monster);
    });
    if (free != m_monsterList.end()) return *free;

    const Ref<MonsterBase> monster = prefab.Instantiate();
    monster->SetActive(false);
    // CreateMonster reads the row back from the monster, new or reused, so a new one needs its row
    // before it is returned.
    monster->SetData(row, m_stageRow->m_MonAtkFow, m_stageRow->m_MonHpFow);
    return m_monsterList.emplace_back(monster);
}

Ref<MonsterBase> MapZoneSurvival::CreateMonster(const Data_Wave_MonRow& row) {
    const Ref<PlayerBase> player = PlayerBase::Main();
    // Spawn places are measured from the player, so without one nothing is made.
    const Ref<MonsterBase> monster = player ? ReuseOrMake(row) : nullptr;
    if (!monster) return {};

    const auto x = static_cast<float>(Random::Range(-kSpawnWidth, kSpawnWidth));
    const auto z = static_cast<float>(Random::Range(-kSpawnLength, kSpawnLength));
    // A reused one comes back as the monster of its own row.
    const Data_Wave_MonRow& waveRow = *monster->WaveRow();
    monster->InitData();
    if (const Ref<MonsterDebuff> debuff = monster->Debuff()) debuff->ReleaseDebuff();
    monster->SetData(waveRow, m_stageRow->m_MonAtkFow, m_stageRow->m_MonHpFow);
    monster->stageTableIdx = m_stageRow->m_UniqueIndex;
    // Data and place are set before activation, so the monster appears with its stats filled in
    // and at its new position.
    monster->SetPosition(player->Position() + Vec3{x, 0, z});
    monster->SetActive(true);
    monster->Ready();
    UnitEvents::Get().monsterShown.Fire(monster);
    monster->Owner().LookAt(player->Position());
    EffectManager::Play(kSpawnEffect, monster->Position());
    return monster;
}

void MapZoneSurvival::OnAfterFrame() {
    const Ref<IngameDropManager> drops = IngameDropManager::Instance();
    const Ref<PlayerBase> player = PlayerBase::Main();
    if (!drops || !player) return;
    for (const Ref<IngameDropObject>& drop : drops->DropQueue()) {
        // This repeats in each frame in which a drop is still queued and in range, so StartItemGet
        // can be called several times for one drop.
        if (drop && Vec3::Distance(drop->Position(), player->Position()) < kPickUpDistance) drop->StartItemGet();
    }
}

} // namespace game
