/*
 * Writes the whole colour at each step, without reading what was there.
 */
#include "engine/ui/tween/TweenColor.h"

#include "engine/content/Register.h"
#include "engine/ui/Tinted.h"

namespace engine {

REGISTER(TweenColor, from, to);

void TweenColor::Apply(float share) {
    Tinted(Owner()).Set(Color::Lerp(from, to, share));
}

} // namespace engine
