/*
 * Registers the group's one setting, which `Toggle::Set` reads when no other toggle is on.
 */
#include "engine/ui/widgets/ToggleGroup.h"

#include "engine/content/Register.h"

namespace engine {

REGISTER(ToggleGroup, allowSwitchOff);

} // namespace engine
