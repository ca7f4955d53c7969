/*
 * Gives the player's states their shared means to find the player, choose a target, turn the body
 * and set the animator. The chosen target is stored in PlayerBase and so outlasts a change of
 * state, while the two nearest monsters belong to the state that looked for them.
 */
#include "units/player/states/PlayerFSM.h"

#include "engine/animation/Animator.h"
#include "engine/content/Register.h"
#include "engine/render/Camera.h"
#include "units/Targeting.h"

namespace game {

REGISTER(PlayerFSM);

Vec3 PlayerFSM::OnGround(Vec2 push, Vec3 position) {
    const Ref<Camera> camera = Camera::Main();
    const Vec3 away = camera ? (position - camera->Position()).WithY(0).Normalized() : Vec3::Forward;
    return Vec3::Cross(Vec3::Up, away) * push.x + away * push.y;
}

PlayerBase& PlayerFSM::Player() {
    // Looked up once and then kept. The object must have a PlayerBase, as the result is
    // dereferenced unchecked.
    if (!m_player) m_player = GetComponent<PlayerBase>();
    return *m_player;
}

bool PlayerFSM::HasTarget() {
    const Ref<MonsterBase> target = Player().m_Target;
    return target && target->IsRunning() && target->IsTargetable();
}

bool PlayerFSM::CheckSetupTarget(bool isRefresh) {
    if (!isRefresh && HasTarget()) return true;
    if (isRefresh) Player().ClearTargetingList();
    // Finding nobody leaves the old target in place, so HasTarget has to judge it again.
    if (const Ref<MonsterBase> nearest = NearestTarget(Owner().Position())) Player().m_Target = nearest;
    return HasTarget();
}

void PlayerFSM::GetTargetList() {
    unitNearFirst = NearestTarget(Owner().Position());
    unitNearSecond = NearestMonster(Owner().Position(), [&](const MonsterBase& monster) {
        return unitNearFirst != &monster && monster.IsTargetable();
    });
}

void PlayerFSM::TurnToward(Vec3 direction) {
    constexpr float kSharePerSecond = 20;
    const Vec3 level = direction.WithY(0).Normalized();
    if (level == Vec3::Zero) return;
    // At 60 frames a second, each frame turns a third of what is left.
    Owner().SetRotation(Quat::Slerp(Owner().Rotation(), Quat::LookRotation(level), Time::Delta() * kSharePerSecond));
}

void PlayerFSM::ShowStanding() {
    GetAnimator()->SetFloat("move", 0);
    GetAnimator()->SetBool("isBattle", false);
}

void PlayerFSM::ShowWalking() {
    GetAnimator()->SetFloat("move", 1);
    GetAnimator()->SetBool("isMove", true);
}

} // namespace game
