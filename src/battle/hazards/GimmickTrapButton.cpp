/*
 * Springs the trap when the player steps on the plate, slides the plate to its pressed place, and
 * switches off its own trigger so that further steps do nothing.
 */
#include "battle/hazards/GimmickTrapButton.h"

#include "app/Tags.h"
#include "engine/content/Register.h"
#include "engine/physics/Collider.h"

namespace game {

REGISTER(GimmickTrapButton, trap, triggerCollider, targetPosition, fPushTime);

void GimmickTrapButton::OnTriggerEnter(Collider& other) {
    if (!other.Owner().HasTag(Tags::Player)) return;
    StartTask(coSlide(&Owner(), Owner().LocalPosition(), targetPosition, fPushTime));
    trap->GimmickStartForce();
    triggerCollider->SetEnabled(false);
}

} // namespace game
