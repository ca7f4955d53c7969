#include "engine/ui/tween/Tweens.h"

#include "engine/content/Register.h"
#include "engine/ui/Tinted.h"

namespace engine {

REGISTER(TweenPosition, from, to);
REGISTER(TweenRotation, from, to);
REGISTER(TweenScale, from, to);
REGISTER(TweenAlpha, from, to);
REGISTER(TweenColor, from, to);

TweenScale& TweenScale::Begin(Object& object, float seconds, Vec3 scale) {
    const Vec3 present = object.LocalScale();
    Ref<TweenScale> tween = object.GetComponent<TweenScale>();
    if (!tween) tween = object.AddComponent<TweenScale>();
    tween->from = present;
    tween->to = scale;
    tween->duration = seconds;
    tween->Replay();
    return *tween;
}

void TweenAlpha::Apply(float share) {
    const Tinted tinted(Owner());
    tinted.Set(tinted.Get().WithAlpha(Math::Lerp(from, to, share)));
}

void TweenColor::Apply(float share) {
    Tinted(Owner()).Set(Color::Lerp(from, to, share));
}

} // namespace engine
