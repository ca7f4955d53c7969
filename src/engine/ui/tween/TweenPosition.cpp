/*
 * Registers the two positions between which the tween moves.
 */
#include "engine/ui/tween/TweenPosition.h"

#include "engine/content/Register.h"

namespace engine {

REGISTER(TweenPosition, from, to);

} // namespace engine
