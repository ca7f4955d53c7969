/*
 * Runs a drop's life as one coroutine: it falls along a curve, lies until `isGetStart` is set,
 * chases the player and pays out through `OnItemGet`. `Create` sets up the state and both ends of
 * the fall before it starts that task. `endPos` is first the landing point and later the moving
 * target of the flight.
 */
#include "battle/drops/IngameDropObject.h"

#include "app/GlobalUtil.h"
#include "battle/BattleManager.h"
#include "battle/RunScreens.h"
#include "engine/content/Register.h"
#include "engine/nav/Navigation.h"
#include "stage/effects/EffectBase.h"
#include "stage/effects/EffectManager.h"
#include "units/player/PlayerBase.h"

namespace game {

REGISTER(IngameDropObject, dropSpeed, dropSpeedCurve, pickupSpeed, pickupSpeedCurve, pickupEffect, dropEffect,
         m_offset);

namespace {

constexpr float kFloorReach = 1;
constexpr float kPickupRadius = 2;
constexpr float kLongestFlight = 1;

} // namespace

void IngameDropObject::Create(Vec3 pos, bool checkNav) {
    SetActive(true);
    // With no floor within reach the given position is kept.
    if (checkNav) pos = Navigation::NearestPoint(pos, kFloorReach).value_or(pos);
    SetPosition(pos);
    PlayDropEffect();

    isGetStart = false;
    startpos = pos;
    endPos = pos;
    // The height of the random offset is dropped, so it lands level with where it started.
    if (DropArea() > 0) endPos += (Random::InsideUnitSphere() * DropArea()).WithY(0);
    OnCreate();
    StartTask(coUpdate());
}

void IngameDropObject::PlayDropEffect() {
    if (!dropEffect) return;
    m_dropEffect = EffectManager::Play(dropEffect, &Owner(), false, false);
    if (m_dropEffect) {
        m_dropEffect->SetPosition(m_dropEffect->Position().WithY(0), false);
    } else {
        Log::Info("------------ m_dropEffect is Null : " + Name());
    }
}

void IngameDropObject::StopDropEffect() {
    // Forgotten too, since the pool may give it to another drop.
    if (const Ref<EffectBase> effect = std::exchange(m_dropEffect, nullptr)) effect->Stop(true);
}

Task IngameDropObject::coUpdate() {
    for (float fallen = 0; fallen < 1;) {
        // At a speed of 2 the fall takes half a second.
        fallen += Time::Delta() * dropSpeed;
        SetPosition(Vec3::Lerp(startpos, endPos, dropSpeedCurve.Evaluate(fallen)));
        co_await Wait::Frame();
    }
    // The last step may overshoot 1, and the curve need not end at 1, so the landing point is set
    // outright.
    SetPosition(endPos);
    co_await GlobalUtil::WaitForSeconds(WaitingLifeTime());
    while (!isGetStart) co_await GlobalUtil::waitEndOfFrame;

    StopDropEffect();
    co_await coFly();
    PickUp();
}

Task IngameDropObject::coFly() {
    float elapsed = 0;
    // Without a player the flight ends at once, and `coUpdate` still goes on to `PickUp`.
    while (const Ref<PlayerBase> player = PlayerBase::Main()) {
        endPos = player->Position() + m_offset;
        elapsed += Time::Delta();
        const float step = Time::Delta() * pickupSpeedCurve.Evaluate(elapsed) * pickupSpeed;
        // After one second it jumps onto the target, which also ends the loop, so a player who
        // outruns it still gets it.
        SetPosition(elapsed > kLongestFlight ? endPos : Vec3::MoveTowards(Position(), endPos, step));
        co_await GlobalUtil::waitEndOfFrame;
        if (Vec3::Distance(Position(), endPos) <= kPickupRadius) break;
    }
}

void IngameDropObject::PickUp() {
    EffectManager::Play(pickupEffect, Position());
    SetActive(false);
    isGetStart = false;
    RunScreens::Get().ShowPickUp(m_row);
    OnItemGet();
}

} // namespace game
