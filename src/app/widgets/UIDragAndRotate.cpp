/*
 * Adds a drag handler as it wakes, which uses only the sideways part of the movement.
 */
#include "app/widgets/UIDragAndRotate.h"

#include "engine/content/Register.h"

namespace game {

REGISTER(UIDragAndRotate, target, rotDir);

void UIDragAndRotate::OnWake() {
    GetComponent<PointerEvents>()->onDrag.Add(this, [this](const PointerState& pointer) {
        // With 50 about y, 10 pixels in a frame of 0.02 seconds turn it by 10 degrees.
        if (target) target->Rotate(rotDir * (Time::Delta() * pointer.delta.x));
    });
}

} // namespace game
