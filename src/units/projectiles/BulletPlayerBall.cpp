/*
 * Lets a ball hurt what it touches in pulses, and a shield stop hostile shots. Units that a ball
 * has hit are kept in `m_damageList`, and each pulse hurts those still listed, until they leave,
 * die or are released. A shield branches off on contact and skips the base's hit handling.
 */
#include "units/projectiles/BulletPlayerBall.h"

#include "app/Tags.h"
#include "engine/content/Register.h"
#include "engine/physics/Collider.h"
#include "units/monsters/MonsterBase.h"
#include "units/projectiles/Elements.h"

namespace game {
namespace {

constexpr float kPulseSeconds = 0.25f;

} // namespace

REGISTER(BulletPlayerBall);

void BulletPlayerBall::ReleaseTarget(const UnitBase& unit) {
    std::erase(m_damageList, &unit);
}

void BulletPlayerBall::LateStep() {
    timeLaps += Time::Delta();
    if (timeLaps < kPulseSeconds) return;
    // The surplus is dropped, so pulses are never closer than a quarter second but may be wider:
    // frames of 0.1 seconds give one every 0.3.
    timeLaps = 0;
    // One that died or vanished inside the ball never left it.
    std::erase_if(m_damageList, [](const auto& unit) { return !unit || !unit->IsRunning() || !unit->IsAlive(); });
    // A copy, since a monster that dies is released.
    for (const Ref<UnitBase>& unit : std::vector(m_damageList)) unit->OnTakeDamage(*this);
}

void BulletPlayerBall::OnHitVolumeEnter(Collider& other) {
    if (ballType == eABILITY_TYPE::SHIELD) {
        Block(other);
    } else {
        BaseBullet::OnHitVolumeEnter(other);
    }
}

void BulletPlayerBall::Block(Collider& other) {
    // The tagged collider sits on a child of the shot, so the shot itself is looked up on the
    // parent.
    const Ref<Object> holder = other.Owner().Parent();
    if (!other.HasTag(Tags::bullet) || !holder) return;
    const Ref<BaseBullet> shot = holder->GetComponent<BaseBullet>();
    if (!shot || shot->IsPlayerSide()) return;
    OnHitUnitEffect({});
    shot->Destroy();
}

void BulletPlayerBall::OnHitVolumeExit(Collider& other) {
    if (const Ref<UnitBase> unit = other.GetComponent<UnitBase>()) ReleaseTarget(*unit);
}

void BulletPlayerBall::OnTakeAttack(UnitBase& unit) {
    BaseBullet::OnTakeAttack(unit);
    MonsterBase* monster = Cast<MonsterBase>(&unit);
    if (!monster) return;
    // `dmg` is in hundredths of the shooter's attack: 40 with an attack of 150 gives 6000, and so
    // 60. The product is taken in 64 bits so that it cannot overflow.
    const auto hundredths = static_cast<float>(int64_t{Shooter()->AttackDamage()} * m_param.dmg);
    Afflict(*monster, ballType, *this, Math::ToInt(hundredths * 0.01f));
}

} // namespace game
