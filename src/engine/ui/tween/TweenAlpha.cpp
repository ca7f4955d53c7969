/*
 * Reads the present colour at each step and replaces only its alpha, leaving the rest to others.
 */
#include "engine/ui/tween/TweenAlpha.h"

#include "engine/content/Register.h"
#include "engine/ui/Tinted.h"

namespace engine {

REGISTER(TweenAlpha, from, to);

void TweenAlpha::Apply(float share) {
    const Tinted tinted(Owner());
    tinted.Set(tinted.Get().WithAlpha(Math::Lerp(from, to, share)));
}

} // namespace engine
