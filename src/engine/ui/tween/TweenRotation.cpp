/*
 * Registers the two sets of angles between which the tween turns.
 */
#include "engine/ui/tween/TweenRotation.h"

#include "engine/content/Register.h"

namespace engine {

REGISTER(TweenRotation, from, to);

} // namespace engine
