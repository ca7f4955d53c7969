/*
 * Copies the target's position after each frame; without a target, nothing moves.
 */
#include "stage/FollowPosition.h"

#include "engine/content/Register.h"

namespace game {

REGISTER(FollowPosition, target);

void FollowPosition::OnAfterFrame() {
    if (target) SetPosition(target->Position());
}

} // namespace game
