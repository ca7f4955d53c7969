/*
 * Moves a rectangle's centre a part of the remaining way each frame, so it slows as it gets near.
 */
#include "app/widgets/UIFollowTransform.h"

#include "engine/content/Register.h"
#include "engine/render/Camera.h"
#include "engine/ui/Rect.h"

namespace game {

REGISTER(UIFollowTransform, targetCamera, follow, rectTransform, speed);

void UIFollowTransform::OnFrame() {
    if (!follow) return;
    const Vec3 seen = targetCamera->WorldToScreen(follow->Position());
    // At speed 10, a frame of 0.02 seconds covers a fifth of the way.
    rectTransform->CenterOn(Vec2::Lerp(rectTransform->ScreenArea().Center(), {seen.x, seen.y}, Time::Delta() * speed));
}

} // namespace game
