/*
 * Begin starts a scale tween from code, from the object's present scale, and reuses a tween that
 * is already there.
 */
#include "engine/ui/tween/TweenScale.h"

#include "engine/content/Register.h"

namespace engine {

REGISTER(TweenScale, from, to);

TweenScale& TweenScale::Begin(Object& object, float seconds, Vec3 scale) {
    // Read first, before a newly added tween can touch the scale.
    const Vec3 present = object.LocalScale();
    Ref<TweenScale> tween = object.GetComponent<TweenScale>();
    if (!tween) tween = object.AddComponent<TweenScale>();
    tween->from = present;
    tween->to = scale;
    tween->duration = seconds;
    tween->Replay();
    return *tween;
}

} // namespace engine
