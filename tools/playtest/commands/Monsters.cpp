// Commands that add monsters to a run.

#include "app/GameEdit.h"
#include "battle/BattleState.h"
#include "battle/zones/MapZone.h"
#include "battle/zones/MapZoneManager.h"
#include "engine/camera/CameraConfiner.h"
#include "engine/core/Scenes.h"
#include "engine/nav/NavAgent.h"
#include "playtest/Command.h"
#include "units/monsters/MonsterBase.h"
#include "units/player/PlayerBase.h"
#include "units/projectiles/BaseBullet.h"

namespace playtest {
namespace {

using namespace game;

constexpr const char* kCrowdKinds[] = {"goblin", "slime", "beetle", "flower", "monkey", "wisp", "ogre", "raincoat"};
constexpr Vec3 kArenaMiddle{-2000, 0, 0};
constexpr float kArenaReach = 92;
constexpr float kShotHeight = 5.3f, kShotSpeed = 45;
constexpr int kUnkillable = 1'000'000'000;

void RequireFight() {
    if (!PlayerBase::Main() || BattleManager::BattleState() != eBATTLE_STATE::BATTLE) Fail("this needs a fight");
}

/// With a zone, it counts toward the floor.
Ref<MonsterBase> Spawn(const std::string& key, Vec3 point, Ref<MapZone> zone) {
    const Quat facingDown = Quat::Euler(0, 180, 0);
    const Ref<MonsterBase> monster =
        zone ? zone->CreateMonster(key, point, facingDown) : MonsterBase::Create(key, point, facingDown);
    if (!monster) Fail(fmt::format("there is no monster {}", key));
    monster->SetActive(false);
    monster->SetData(key, 0, 0);
    if (zone) monster->stageTableIdx = zone->StageIndex();
    MapZone::Release(*monster);
    return monster;
}

Vec3 AnywhereInArena() {
    return kArenaMiddle + Vec3{Random::Range(-kArenaReach, kArenaReach), 0, Random::Range(-kArenaReach, kArenaReach)};
}

/// Keeps a number of monsters and shots going round the player.
class Crowd {
public:
    Crowd() {
        Engine::Current().AddStep(Phase::Input, [this] { ReplaceEndedShots(); });
    }

    void Keep(size_t monsters, size_t shots) {
        if (!m_arena) MoveToArena();
        std::erase(m_monsters, nullptr);
        for (; m_monsters.size() > monsters; m_monsters.pop_back()) m_monsters.back()->SetActive(false);
        while (m_monsters.size() < monsters) {
            const std::string key = kCrowdKinds[m_monsters.size() % std::size(kCrowdKinds)];
            m_monsters.push_back(Spawn(key, AnywhereInArena(), {}));
            m_monsters.back()->SetDataForce(key, kUnkillable, 1);
        }
        m_shotCount = shots;
    }

private:
    void MoveToArena() {
        m_monsters.clear();
        // Hidden, the floor's own monsters keep its fight from ending.
        for (const Ref<MonsterBase>& monster : std::vector(MonsterBase::MonsterList())) monster->SetActive(false);
        if (const Ref<CameraConfiner> confiner = FindComponent<CameraConfiner>()) confiner->SetActive(false);
        m_arena = Template<>("Prefabs/Map/OpenArena").Instantiate(kArenaMiddle);
        MapZone::WarpPlayer(kArenaMiddle);
        GameEdit::Get().isInvincibility = true;
    }

    void ReplaceEndedShots() {
        if (!m_arena || m_monsters.empty() || !m_monsters.front()->IsAlive()) return;
        std::erase_if(m_shots, [](const Ref<BaseBullet>& shot) { return !shot || !shot->IsRunning(); });
        while (m_shots.size() < m_shotCount) {
            m_shots.push_back(BaseBullet::Get(m_shotTemplate, AnywhereInArena().WithY(kShotHeight)));
            const Vec3 way = Vec3::FromYaw(Random::Range(0.0f, 360.0f));
            m_shots.back()->SetData({.owner = m_monsters.front(), .dmg = 1, .dir = way, .speed = kShotSpeed});
        }
    }

    const Template<> m_shotTemplate{"Prefabs/MonsterShots/GoblinPebble"};
    Ref<Object> m_arena;
    std::vector<Ref<MonsterBase>> m_monsters;
    std::vector<Ref<BaseBullet>> m_shots;
    size_t m_shotCount = 0;
};

} // namespace

// spawn MONSTER X Z: with its table's stats, at that place in the world.
COMMAND("spawn") {
    const std::string key = args.Word();
    const auto x = static_cast<float>(args.Number());
    const auto z = static_cast<float>(args.Number());
    RequireFight();
    Spawn(key, {x, 0, z}, MapZoneManager::PlayZone());
    driver.RunFrame();
    return true;
}

// crowd MONSTERS SHOTS: the monsters' own shots come on top. The player cannot be hurt from then on.
COMMAND("crowd") {
    const int monsters = args.Integer();
    const int shots = args.Integer();
    if (monsters < 0 || shots < 0 || (monsters == 0 && shots > 0))
        Fail("shots need a monster, and neither is negative");
    RequireFight();
    State<Crowd>().Keep(monsters, shots);
    driver.RunFrame();
    driver.RunFrame();
    return true;
}

} // namespace playtest
