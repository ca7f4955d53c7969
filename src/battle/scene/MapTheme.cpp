/*
 * Registers the theme component together with its folder name.
 */
#include "battle/scene/MapTheme.h"

#include "engine/content/Register.h"

namespace game {

REGISTER(MapTheme, folder);

} // namespace game
