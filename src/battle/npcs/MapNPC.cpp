/*
 * Shares the drone and the vending machine through state that each enters in its own `OnWake`, and
 * moves an NPC down into place or up out of view. `SetMove` only sets a move up; `OnFrame` carries
 * it out and clears `isMoving`, which `coMove` waits for.
 */
#include "battle/npcs/MapNPC.h"

#include "engine/content/Register.h"
#include "online/NetworkBase.h"

namespace game {

REGISTER(MapNPC, tsmDron, fScale, fDistance, fSense, curveDown, curveUp);
REGISTER(MapNPCVending);

namespace {

constexpr float kHoverHeight = 20;
// `fTime` runs at five times the scaled clock, so an `fSense` of 5 lasts one second.
constexpr float kClockRate = 5;

struct HealFloorNpcs {
    Ref<MapNPC> npcDron, npcVending;
};

} // namespace

Ref<MapNPC> MapNPC::NpcDron() {
    return State<HealFloorNpcs>().npcDron;
}

Ref<MapNPC> MapNPC::NpcVending() {
    return State<HealFloorNpcs>().npcVending;
}

void MapNPC::OnWake() {
    State<HealFloorNpcs>().npcDron = this;
    Show(false);
}

void MapNPC::Show(bool isShow) {
    m_isShow = isShow;
    SetActive(isShow);
}

void MapNPC::SetParent(Ref<Object> tsm) {
    Owner().SetParent(tsm);
    Owner().SetLocalPosition(Vec3::Zero);
}

void MapNPC::SetMove(bool Down) {
    // Asking for the same direction again neither restarts the move nor shows the object.
    if (m_isDown == Down) return;
    Show(true);
    m_isDown = Down;
    fTime = 0;
    SetRotation(Quat::Identity);
    isMoving = true;
}

Task MapNPC::coMove(bool Down) {
    // The task is its waiter's, which may outlive this object.
    const Ref<MapNPC> self = this;
    SetMove(Down);
    while (self && self->isMoving && self->IsRunning()) co_await Wait::Frame();
}

void MapNPC::OnFrame() {
    if (!isMoving) return;
    fTime += Time::Delta() * kClockRate;
    const float progress = (m_isDown ? curveDown : curveUp).Evaluate(fTime / fSense);
    // 1 is the far end and 0 the hover height at full size, whichever way it goes. With
    // `fDistance` 100, a descent at progress 0.25 gives 0.75, a height of 80.
    const float risen = m_isDown ? 1 - progress : progress;
    if (tsmDron) {
        tsmDron->SetLocalPosition(Vec3::Up * Math::Lerp(kHoverHeight, fDistance, risen));
        tsmDron->SetLocalScale(Vec3::One * Math::Lerp(1, fScale, risen));
    }
    // Tested after the placing, so the end of the curve is applied before the move stops.
    if (fTime < fSense) return;
    isMoving = false;
    if (!m_isDown) Show(false);
}

void MapNPC::ResetMotion() {
    isMoving = false;
    // The next `SetMove(true)` then counts as a change and runs.
    m_isDown = false;
    if (!tsmDron) return;
    tsmDron->SetLocalPosition(Vec3::Zero);
    tsmDron->SetLocalScale(Vec3::One);
}

void MapNPCVending::OnWake() {
    State<HealFloorNpcs>().npcVending = this;
    Show(NetworkBase::isConnect());
}

} // namespace game
