/*
 * Turns the worm's attacks into shots and rocks, and runs the long barrage as a task beside them.
 * The spray and the spit aim from the mouth at the target and then drop the height, so both leave
 * level. The rocks share one template and one damage value, and their rotation sets apart those
 * that fall from those that roll. Without a target nothing is aimed, but a running barrage still
 * drops its scattered rocks.
 */
#include "units/monsters/bosses/MonsterBossWorm.h"

#include "app/audio/Sound.h"
#include "data/rows/BattleRows.h"
#include "engine/content/Register.h"
#include "stage/CameraManger.h"
#include "stage/effects/EffectBase.h"
#include "stage/effects/EffectManager.h"
#include "units/monsters/bosses/RockField.h"
#include "units/projectiles/monsters/BulletBossWormAtk2.h"

namespace game {
namespace {

constexpr float kDegreesPerDirection = 3, kHighestShot = 7;
/// It spits straight ahead at a player who is further round than this cosine.
constexpr float kWidestSpit = 0.5f;
constexpr float kFloorRockHeight = 7, kSideRockHeight = 12, kSideRockX = 40;
constexpr float kQuarterTurn = 90;

constexpr RockField::Shape kBarrage{.rocks = 16, .reach = 80, .spacing = 40};
/// Every so many rocks, one more is aimed at the player.
constexpr int kAimedEvery = 5;
constexpr float kLongestPause = 0.5f, kLull = 2, kAftershockPause = 4;

} // namespace

REGISTER(MonsterBossWorm, templateAttack02, templateAttack04, effectAttackShot, effectBossBody, effectBossOutsmoke,
         shotDirection);

void MonsterBossWorm::InitData() {
    Super::InitData();
    ignoreDamage = false;
}

void MonsterBossWorm::OnReady() {
    m_bodyEffect = EffectManager::Play(effectBossBody, &Owner(), true);
}

void MonsterBossWorm::OnDeath() {
    Super::OnDeath();
    if (m_bodyEffect) std::exchange(m_bodyEffect, {})->Stop(false);
    // The floor does not know of its grubs, which would fight on after it is won.
    for (const Ref<MonsterBase>& monster : std::vector(MonsterList())) {
        // The loop walks a copy of the list, so a kill that changes the live one cannot upset it.
        // A grub is known by its row's key, which is this boss's own key and the suffix.
        if (monster->Hp() > 0 && monster->DataRow()->m_UniqueIndex == mRow->m_UniqueIndex + "_summon")
            monster->JustKilled();
    }
}

void MonsterBossWorm::OnTakeDamage(BaseBullet& projectile) {
    if (!ignoreDamage) Super::OnTakeDamage(projectile);
}

void MonsterBossWorm::OnAnimationAttack01() {
    if (!Target()) return;
    const Vec3 mouth = m_shotPoint01->Position();
    const Vec3 aim = (Target()->Position() - mouth).Normalized();
    for (const float direction : shotDirection) {
        const Vec3 dir = (Quat::Euler(0, kDegreesPerDirection * direction, 0) * aim).WithY(0);
        // A level shot keeps the height it starts from, so a mouth at height 12 fires from 7. The
        // effect below still plays at the mouth itself.
        Shoot(templateAttack01, mouth.WithY(Math::Clamp(mouth.y, 0.0f, kHighestShot)), m_shotPoint01->Rotation(),
              ShotParam(dir, attackDamage));
    }
    EffectManager::Play(effectAttackShot, mouth);
    MonsterBase::OnAnimationAttack01();
}

void MonsterBossWorm::OnAnimationAttack02() {
    if (!Target()) return;
    const Object& mouth = *ShotPointOf(templateAttack02);
    Vec3 dir = (Target()->Position() - mouth.Position()).Normalized().WithY(0);
    // The cosine of 0.5 stands for 60 degrees if the aim is level. Dropping the height shortens a
    // steep aim, which narrows the limit: with 0.8 of its length left, it is about 51 degrees.
    if (Vec3::Dot(dir, Forward()) < kWidestSpit) dir = Forward();
    // The end positions run 1, 2, 1, 2. The count moves on only when there is a spit to set, so a
    // failed shot does not use up a turn.
    if (const auto spit = Shoot(templateAttack02, mouth, dir).As<BulletBossWormAtk2>())
        spit->SetEndPosition(attack2_count++ % 2 + 1);
    EffectManager::Play(effectAttackShot, mouth.Position());
    Super::OnAnimationAttack02();
}

void MonsterBossWorm::Attack04(bool isFloor) {
    if (!IsAlive() || !Target()) return;
    GameManager::PlayFX("Eff_stone_start");
    const Vec3 player = Target()->Position();
    if (isFloor) return DropRock(player.WithY(kFloorRockHeight));

    CameraManger::Shake(1);
    // A player at x 10 gets a rock that starts at x 40 and is turned by -90 degrees, towards them.
    // At x -10, or at exactly 0, it starts at -40 and is turned by 90.
    const float side = player.x > 0 ? 1 : -1;
    Shoot(templateAttack04, {side * kSideRockX, kSideRockHeight, player.z}, Quat::Euler(0, -side * kQuarterTurn, 0),
          {.owner = this, .dmg = attackDamage2});
}

void MonsterBossWorm::DropRock(Vec3 point) {
    Shoot(templateAttack04, point, Quat::Euler(-kQuarterTurn, 0, 0), {.owner = this, .dmg = attackDamage2});
}

void MonsterBossWorm::DropRockOnPlayer() {
    if (Target()) DropRock(Target()->Position());
}

void MonsterBossWorm::StartAttack03() {
    // The barrage has no end of its own, so a second one would otherwise run beside the first.
    m_barrageTask.Stop();
    m_barrageTask = StartTask(coBarrage());
}

Task MonsterBossWorm::coBarrage() {
    CameraManger::Shake(1);
    RockField field(kBarrage, Position());
    for (int i = 0; i < kBarrage.rocks; ++i) {
        // Turns 0, 5, 10 and 15 drop an extra rock on the player, before the pause and even if the
        // field has no point to give. A turn without a point is passed over without a pause.
        if (i % kAimedEvery == 0) DropRockOnPlayer();
        const std::optional<Vec3> point = field.Next();
        if (!point) continue;
        co_await Wait::Seconds(Random::Range(0.0f, kLongestPause));
        DropRock(*point);
    }
    co_await Wait::Seconds(kLull);
    while (true) {
        // The first of these rocks falls six seconds after the barrage: the lull and one pause.
        co_await Wait::Seconds(kAftershockPause);
        DropRockOnPlayer();
    }
}

void MonsterBossWorm::PlaySmokeEffect() {
    EffectManager::Play(effectBossOutsmoke, Position());
}

} // namespace game
