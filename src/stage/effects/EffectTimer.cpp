/*
 * Registers the timed effect, whose duration the content can set.
 */
#include "stage/effects/EffectTimer.h"

#include "engine/content/Register.h"

namespace game {

REGISTER(EffectTimer, fTime);

} // namespace game
