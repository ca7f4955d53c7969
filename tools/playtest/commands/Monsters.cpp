// Commands that add monsters to a run.

#include "app/GameEdit.h"
#include "battle/BattleManager.h"
#include "battle/BattleState.h"
#include "battle/zones/MapZone.h"
#include "battle/zones/MapZoneManager.h"
#include "data/TableManager.h"
#include "data/rows/BattleRows.h"
#include "engine/animation/Animator.h"
#include "engine/camera/CameraConfiner.h"
#include "engine/core/Scenes.h"
#include "engine/nav/NavAgent.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawing.h"
#include "engine/render/TextRenderer.h"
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
    if (!PlayerBase::Main() || RunRecord::BattleState() != eBATTLE_STATE::BATTLE) Fail("this needs a fight");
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

/// A square of the screen around a monster, captioned under it. Its side is a share of the screen's height.
constexpr float kPoseShare = 0.2f;
/// How far ahead of the player a monster is put, and how many of the cell's heights a caption's em takes.
constexpr float kPoseAhead = 45, kCaptionEms = 9;
/// How far into its first action a monster is shown, and how long it may take to begin one, in seconds.
constexpr float kWindUp = 0.3f, kLongestWait = 8;
/// How far one that never winds up must have moved to count as chasing the player.
constexpr float kChase = 5;

Picture Pose(const MonsterBase& monster, const std::string& caption) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) Fail("there is no camera");
    const Picture screen = TakePicture();
    const int side = Math::RoundToInt(kPoseShare * static_cast<float>(screen.height));
    const Vec3 middle = camera->WorldToViewport(monster.Position());
    // A caption a little above the cell's foot, facing the camera.
    const Ref<Object> text = Object::Create("caption");
    const float shareUp = static_cast<float>(side) / static_cast<float>(screen.height);
    text->SetPosition(camera->ViewportToWorld({middle.x, middle.y - shareUp * 0.4f, 1}));
    text->SetLocalScale(Vec3::One * (camera->OrthographicSize() * 2 * shareUp / kCaptionEms / 4));
    text->AddComponent<TextRenderer>()->SetText(caption);
    const Picture captioned = TakePicture();
    text->DestroyImmediate();

    Picture cell(side, side);
    const int left = Math::RoundToInt(middle.x * static_cast<float>(screen.width)) - side / 2;
    const int top = Math::RoundToInt((1 - middle.y) * static_cast<float>(screen.height)) - side / 2;
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            const int x = left + column, y = top + row;
            if (x < 0 || y < 0 || x >= screen.width || y >= screen.height) continue;
            std::copy_n(&captioned.bytes[(static_cast<size_t>(y) * screen.width + x) * Picture::kPixelBytes],
                        Picture::kPixelBytes,
                        &cell.bytes[(static_cast<size_t>(row) * side + column) * Picture::kPixelBytes]);
        }
    }
    return cell;
}

} // namespace

// poses FILE.jpg COLUMNS: each kind of monster at rest, then in the wind-up of its first attack, in an open arena
// before the player, who cannot be hurt. Each stands in for all the monsters that share its model.
COMMAND("poses") {
    const std::string file = args.Word();
    const int columns = args.Integer();
    if (columns < 1) Fail("write it as: poses FILE.jpg COLUMNS");
    RequireFight();
    State<Crowd>().Keep(0, 0);
    std::set<std::string> posed;
    std::vector<Picture> cells;
    for (const Data_MonsterRow& row : TableManager::_DATA_MONSTER()) {
        const auto* resource = TableManager::_DATA_MON_RESOURCE().GetRow(row.m_Resource);
        if (!resource || !posed.insert(resource->m_Resource).second) continue;
        const std::string name = std::filesystem::path(resource->m_Resource).stem().string();
        const Ref<MonsterBase> monster =
            Spawn(row.m_UniqueIndex, PlayerBase::Main()->Position() + Vec3{0, 0, kPoseAhead}, {});
        monster->SetDataForce(row.m_UniqueIndex, kUnkillable, 1);
        driver.RunSeconds(1);
        Picture atRest = Pose(*monster, name);
        const Vec3 stood = monster->Position();
        // The wind-up is the first part of whatever it does besides standing and walking. One that only ever runs at
        // the player is shown doing so; what never does anything, such as a box of supplies, is left out.
        const Ref<Animator> animator = monster->Owner().GetComponentInChildren<Animator>();
        const auto windingUp = [&] {
            const std::string_view state = animator ? animator->StateName() : "";
            return !state.empty() && state != "idle" && state != "walk" && animator->NormalizedTime() >= kWindUp;
        };
        for (double waited = 0; waited < kLongestWait && !windingUp(); waited += driver.FrameSeconds())
            driver.RunFrame();
        const bool chases = Vec3::Distance(monster->Position(), stood) > kChase;
        if (windingUp() || chases) {
            cells.push_back(std::move(atRest));
            cells.push_back(Pose(*monster, windingUp() ? "attack" : "chase"));
        }
        monster->SetActive(false);
        driver.RunSeconds(1);
    }
    if (cells.empty()) Fail("no monster attacked");
    const int count = static_cast<int>(cells.size()), side = cells.front().width;
    Picture sheet(std::min(count, columns) * side, (count + columns - 1) / columns * side);
    // The cells left over in the last row show the ground of the first, not black.
    for (size_t at = 0; at < sheet.bytes.size(); at += Picture::kPixelBytes)
        std::copy_n(cells.front().bytes.begin(), Picture::kPixelBytes,
                    sheet.bytes.begin() + static_cast<ptrdiff_t>(at));
    for (int i = 0; i < count; ++i) sheet.Paste(cells[i], i % columns * side, i / columns * side);
    sheet.SaveJpg(file);
    return true;
}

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
