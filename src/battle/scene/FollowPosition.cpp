/*
 * Keeps an object at its target's position, and can attach such a follower to an object and aim it
 * at the player.
 */
#include "battle/scene/FollowPosition.h"

#include "engine/content/Register.h"
#include "units/player/PlayerBase.h"

namespace game {

REGISTER(FollowPosition, target);
REGISTER(SetParentNull);

void FollowPosition::OnAfterFrame() {
    if (target) SetPosition(target->Position());
}

void SetParentNull::OnStart() {
    const Ref<FollowPosition> follower = Owner().AddComponent<FollowPosition>();
    // With no player at this moment the target stays empty.
    if (const Ref<PlayerBase> player = PlayerBase::Main()) follower->target = &player->Owner();
}

} // namespace game
