/*
 * Turns the boss's attack calls into volleys of rocks and rings of shots. Rocks go through
 * `DropRock`, which holds each against the earlier places in the array it is given. The rain keeps
 * that array in a member, as it runs on as a task, while a wall's rocks fall within one call and
 * use a local one. Both kinds of ring go through `ShootRing`, which sets their speed.
 */
#include "units/monsters/bosses/MonsterTurtle.h"

#include "app/audio/Sound.h"
#include "engine/content/Register.h"
#include "engine/physics/Collider.h"
#include "stage/CameraManger.h"

namespace game {
namespace {

constexpr float kRainSpacing = 27, kWallRockSpacing = 32;
constexpr float kLongestRainPause = 0.4f;
constexpr size_t kWallRocks = 12;
constexpr int kBurstShots = 8;
constexpr float kBurstPause = 0.15f;
constexpr int kSpreadShots = 12, kWallRingShots = 16;
constexpr float kSpreadSpeed = 60, kWallRingSpeed = 25;
// The spread's shots are 360 / 12 = 30 degrees apart, so after four rings, 4 * 7.5 = 30, the
// pattern is back where it began.
constexpr float kSpreadTurn = 7.5f;

/// Each quarter of a volley falls in a quarter of the arena: near left, far left, near right, far right.
Vec3 DrawRockPoint(size_t i, size_t count) {
    constexpr Vec3 kMiddle{0, 0, 80};
    // Multiplied first, as `i / count` in whole numbers would be 0 throughout. Of 20 rocks, number
    // 7 gives 28 / 20 = 1, far left: x from -50 to -1, z from 81 to 170.
    const size_t quarter = i * 4 / count;
    const int along = quarter % 2 == 0 ? Random::Range(-60, 0) : Random::Range(1, 91);
    const int across = quarter < 2 ? Random::Range(-50, 0) : Random::Range(1, 51);
    return kMiddle + Vec3{static_cast<float>(across), 0, static_cast<float>(along)};
}

} // namespace

REGISTER(MonsterTurtle, templateAttack02, templateAttack03, templateAttack04, templateAttack05, effect, Oaa2End,
         OnAnimationAttack05);

void MonsterTurtle::OnAnimationAttack01() {
    CameraManger::Shake(1);
    arrayPoint = {};
    StartTask(attack01());
}

Task MonsterTurtle::attack01() {
    for (size_t i = 0; i < arrayPoint.size(); ++i) {
        // With 20 places there are 19 pauses, so the rain lasts at most about 7.6 seconds.
        if (i > 0) co_await Wait::Seconds(Random::Range(0.0f, kLongestRainPause));
        // It may have died during the pause; the closing shake and sounds are then left out too.
        if (!IsAlive()) co_return;
        DropRock(templateAttack01, arrayPoint, i, kRainSpacing);
    }
    CameraManger::Shake(1);
    GameManager::PlayFX("Eff_water_floor");
    GameManager::PlayFX("Eff_stone_start");
}

void MonsterTurtle::DropRock(const Template<BaseBullet>& rock, std::span<Vec3> points, size_t i, float spacing) {
    if (i == 0 && !Target()) return;
    const Vec3 point = i == 0 ? Target()->Position() : DrawRockPoint(i, points.size());
    // Looks only at the places before `i`, so a volley must be dropped in order from 0. A rock too
    // near is skipped, not drawn again, so fewer may fall than there are places.
    if (std::ranges::any_of(points.first(i), [&](Vec3 other) { return Vec3::Distance(point, other) < spacing; }))
        return;
    points[i] = point;
    Shoot(rock, point, {}, ShotParam({}, attackDamage3));
}

void MonsterTurtle::OnAnimationAttack02() {
    FacePlayer();
    bulletSpin = Attach(templateAttack02, *GetTransformByName("attack_point01"), ShotParam(Forward(), attackDamage2));
    Super::OnAnimationAttack02();
}

void MonsterTurtle::Oaa2End() {
    if (bulletSpin) std::exchange(bulletSpin, {})->Destroy();
}

void MonsterTurtle::OnAnimationAttack03() {
    GameManager::PlayFX("Eff_scene_boss_3_op");
    GameManager::PlayFX("Eff_elephant_attack03");
    // A burst still under way would otherwise fire along with the new one.
    m_attack03Task.Stop();
    m_attack03Task = StartTask(coBurst());
    Super::OnAnimationAttack03();
}

Task MonsterTurtle::coBurst() {
    const Ref<Object> tsmAttack03 = GetTransformByName("tsm_attack03Center");
    for (int shot = 0; shot < kBurstShots; ++shot) {
        co_await Wait::Seconds(kBurstPause);
        // Read afresh for each shot, so that the burst sweeps round with the muzzle.
        const Quat aim = tsmAttack03->Rotation() * Quat::Euler(0, -90, 0);
        Shoot(templateAttack03, tsmAttack03->Position(), aim, ShotParam((aim * Vec3::Forward).WithY(0), attackDamage));
    }
    MonsterBase::OnAnimationAttack01();
}

void MonsterTurtle::OnAnimationAttack05() {
    if (++nAttco05Count % 2 == 0) return;
    ShootRing(kSpreadShots, static_cast<float>(nOffset++) * kSpreadTurn, kSpreadSpeed);
}

void MonsterTurtle::CollisionWall(int count) {
    CameraManger::Shake(1);
    GameManager::PlayFX("Eff_stone_start");
    if (count % 2 == 1) {
        std::array<Vec3, kWallRocks> arrayPointRock{};
        for (size_t i = 0; i < kWallRocks; ++i) DropRock(templateAttack04, arrayPointRock, i, kWallRockSpacing);
    }
    ShootRing(kWallRingShots, 0, kWallRingSpeed);
}

void MonsterTurtle::ShootRing(int count, float firstAngle, float speed) {
    for (int i = 0; i < count; ++i) {
        const float angle = firstAngle + 360 * static_cast<float>(i) / static_cast<float>(count);
        BaseBullet::BulletParam param = ShotParam(Vec3::FromYaw(angle), attackDamage3);
        param.speed = speed;
        Shoot(templateAttack05, m_shotPoint01->Position(), {}, param);
    }
}

void MonsterTurtle::OnContact(const Collision& contact) {
    if (contact.other.Body() && contact.other.Body() != Target()) FacePlayer();
}

void MonsterTurtle::OnDeath() {
    Super::OnDeath();
    if (effect) effect->SetActive(false);
}

} // namespace game
