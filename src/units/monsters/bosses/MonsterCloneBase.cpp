/*
 * Builds the fan of shots and the leap that the clone boss and its copies share. The fan reads its
 * shape from the graph's container at each attack and passes every shot to ShootForward() or
 * ShootDiagonal(), where the subclass decides what is fired. The leap sets `ignore` and turns the
 * colliders off at its start. The landing strike turns the colliders on again, while clearing
 * `ignore` is left to the subclass.
 */
#include "units/monsters/bosses/MonsterCloneBase.h"

#include "app/audio/Sound.h"
#include "data/rows/StageRows.h"
#include "engine/content/Register.h"
#include "engine/graph/Parameters.h"
#include "stage/CameraManger.h"
#include "stage/effects/EffectManager.h"

namespace game {
namespace {

constexpr size_t kLandingStrike = 1;
constexpr float kParallelOffset = 2.5f;
constexpr float kNarrowFan[] = {45, -45}, kWideFan[] = {30, -30, 60, -60};
constexpr float kWarpSoundDelay = 0.7f;

// 1 gives two shots at 45 degrees to either side, and 2 gives four, at 30 and 60. Other values
// give none. The spans point at constants, so they stay valid after the return.
std::span<const float> DiagonalAngles(int shotDiag) {
    if (shotDiag == 1) return kNarrowFan;
    if (shotDiag == 2) return kWideFan;
    return {};
}

} // namespace

REGISTER(MonsterCloneBase, listBullet, tsmAttackPoint, tsmJumpPoint, goEfJumpStart, goEfJumpEnd, goEfAim,
         OnAnimationJumpStart, OnAnimationAim, OnAnimationJumpEnd);

void MonsterCloneBase::InitData() {
    Super::InitData();
    ignore = false;
}

void MonsterCloneBase::SetData(const Data_Wave_MonRow& row, float atkFow, float hpFow) {
    Super::SetData(row, atkFow, hpFow);
    Container().Set("AIKey", row.m_MonsterIndex);
}

void MonsterCloneBase::OnAnimationAttack01() {
    const Vec3 ahead = Forward();
    ShootForward(ahead, 0);
    m_nReflect = Container().Get<int>("shotReflect");
    const int shotForward = Container().Get<int>("shotForward");
    // 1 adds a shot on the right, and 2 adds one on each side. With a "shotDiag" of 2 as well, the
    // full fan has seven shots.
    if (shotForward == 1 || shotForward == 2) ShootForward(ahead, kParallelOffset);
    if (shotForward == 2) ShootForward(ahead, -kParallelOffset);
    for (const float angle : DiagonalAngles(Container().Get<int>("shotDiag")))
        ShootDiagonal(Quat::Euler(0, angle, 0) * ahead);
    MonsterBase::OnAnimationAttack01();
}

void MonsterCloneBase::CreatBullet(const Template<BaseBullet>& prefab, Vec3 position, Quat rotation, Vec3 dir,
                                   int reflections) {
    if (const Ref<BaseBullet> shot = Shoot(prefab, position, rotation, ShotParam(dir, attackDamage)))
        shot->reflectCount = reflections;
}

void MonsterCloneBase::OnAnimationAttack02() {
    // This undoes OnAnimationJumpStart(). Without it the colliders would stay off after the leap.
    SetCollider(true);
    CameraManger::Shake(1);
    GameManager::PlayFX("Eff_skill_resurrection");
    // The strike starts at the jump point, but its direction is measured from the body. It is
    // fired without a player too, with a direction of zero.
    Shoot(listBullet.at(kLandingStrike), tsmJumpPoint->Position(), tsmJumpPoint->Rotation(),
          {.owner = this, .dmg = attackDamage2, .dir = DirectionToTarget()});
    Super::OnAnimationAttack02();
}

void MonsterCloneBase::OnAnimationJumpStart() {
    ignore = true;
    SetCollider(false);
    CallAfter(kWarpSoundDelay, [] { GameManager::PlayFX("fx_eff_warp"); });
    PlayAtJumpPoint(goEfJumpStart);
}

void MonsterCloneBase::OnAnimationAim() {
    GameManager::PlayFX("Eff_scene_boss_op");
    PlayAtJumpPoint(goEfAim);
}

void MonsterCloneBase::OnAnimationJumpEnd() {
    PlayAtJumpPoint(goEfJumpEnd);
}

void MonsterCloneBase::PlayAtJumpPoint(const Template<>& effect) const {
    EffectManager::Play(effect, tsmJumpPoint, false);
}

Vec3 MonsterCloneBase::DirectionToTarget() const {
    return Target() ? (Target()->Position() - Position()).Normalized() : Vec3::Zero;
}

} // namespace game
