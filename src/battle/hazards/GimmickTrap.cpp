/*
 * Drives the spikes through rest, thrust, hold and retreat in one coroutine, with `state` as its
 * memory between runs. The volume is switched on as a thrust begins and off as the retreat begins.
 * Once the trap is switched off, the loop still runs on until the spikes are back at rest.
 */
#include "battle/hazards/GimmickTrap.h"

#include "app/GlobalUtil.h"
#include "app/Tags.h"
#include "engine/content/Register.h"
#include "units/monsters/MonsterBase.h"
#include "units/player/PlayerBase.h"

namespace game {

REGISTER(GimmickTrap, goThorn, fUpTime, fDownTime, fDamagePercent, isLooped);

Task coSlide(Ref<Object> object, Vec3 from, Vec3 to, float seconds) {
    // Zero seconds skips the loop, and with it the division, and goes straight to `to`.
    for (float elapsed = Time::Delta(); elapsed < seconds; elapsed += Time::Delta()) {
        object->SetLocalPosition(Vec3::Lerp(from, to, elapsed / seconds));
        co_await Wait::Frame();
    }
    object->SetLocalPosition(to);
}

void GimmickTrap::OnStart() {
    // `SetOffAll` then leaves the object active, so the cycle can still bring the spikes down.
    isActivateGo = true;
    // The spikes start at rest, and a volume left on would hurt whoever stepped there before the
    // first thrust.
    collider->SetEnabled(false);
    if (goThorn) trapStartPos = goThorn->LocalPosition();
    if (isLooped) GimmickStartForce();
}

void GimmickTrap::GimmickStartForce() {
    if (turnOffTrap || !goThorn) return;
    // `state` is kept. A trap that has thrust once stands at `DownWait`, so its next start waits
    // out `fInterVal` first, which its very first start does not.
    m_cycle.Stop();
    m_cycle = StartTask(coCycle());
}

Task GimmickTrap::coCycle() {
    co_await coAwaitFirstCycle();
    do {
        switch (state) {
            case TrapState::DownWait:
                co_await GlobalUtil::WaitForSeconds(fInterVal);
                state = TrapState::Attack;
                break;
            case TrapState::Attack:
                collider->SetEnabled(true);
                co_await coSlide(goThorn, trapStartPos, Vec3::Zero, fUpTime);
                state = TrapState::AttackWait;
                break;
            case TrapState::AttackWait:
                for (float held = 0; held <= fDuration && !turnOffTrap; held += Time::Delta()) co_await Wait::Frame();
                state = TrapState::Down;
                break;
            case TrapState::Down:
                collider->SetEnabled(false);
                // Starts from where the spikes are, so a trap switched off before its first thrust
                // does not jump up.
                co_await coSlide(goThorn, goThorn->LocalPosition(), trapStartPos, fDownTime);
                state = TrapState::DownWait;
                break;
        }
        // Yields between states even if all times are zero, or a looped trap would never give the
        // frame back.
        co_await Wait::Frame();
    } while ((isLooped && !turnOffTrap) || state != TrapState::DownWait);
}

void GimmickTrap::GimmickEvent(Object& other) {
    if (!isOn || !collider->Enabled()) return;
    // A fraction, not a percentage: 0.25 of 200 health is 50.
    const auto shareOf = [this](int maxHp) { return Math::ToInt(fDamagePercent * static_cast<float>(maxHp)); };
    if (const Ref<PlayerBase> player = AsPlayer(other)) {
        player->OnTakeDamageImmediately(shareOf(player->MaxHp()));
    } else if (other.HasTag(Tags::monster)) {
        const Ref<MonsterBase> monster = other.GetComponentInParent<MonsterBase>();
        if (monster) monster->OnTakeDamage(MonsterBase::DamageParam{shareOf(monster->MaxHp())});
    }
}

void GimmickTrap::ClearGimmick() {
    state = TrapState::Down;
    turnOffTrap = true;
    StopDotDamage();
}

} // namespace game
