/*
 * Places the dark edges of a zone and starts their animations. MapZone calls SetPos while it
 * prepares a floor and PlayAnim when the floor begins, so the pieces are in place before they
 * move.
 */
#include "battle/zones/MapBlackGradation.h"

#include "engine/animation/Animator.h"
#include "engine/content/Register.h"

namespace game {

REGISTER(MapBlackGradation, upSide, downSide, fadeInSide, animators, backAnimators);

void MapBlackGradation::SetPos(Vec3 up, Vec3 down) {
    upSide->SetPosition(up);
    downSide->SetPosition(down);
    // The fade-in piece shares the lower edge's position.
    fadeInSide->SetPosition(down);
}

void MapBlackGradation::PlayAnim() {
    for (const Ref<Animator>& animator : animators) animator->SetTrigger("Play");
    for (const Ref<Animator>& animator : backAnimators) animator->SetTrigger("Back");
}

} // namespace game
