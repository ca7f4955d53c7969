#include "stage/FollowPosition.h"

#include "engine/content/Register.h"
#include "stage/MainPlayer.h"

namespace game {

REGISTER(FollowPosition, target);
REGISTER(SetParentNull);

void FollowPosition::OnAfterFrame() {
    if (target) SetPosition(target->Position());
}

void SetParentNull::OnStart() {
    const Ref<FollowPosition> follower = Owner().AddComponent<FollowPosition>();
    if (const Ref<Object> player = MainPlayer()) follower->target = player;
}

} // namespace game
