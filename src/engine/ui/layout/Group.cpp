/*
 * Registers the three switches that a group adds to a widget.
 */
#include "engine/ui/layout/Group.h"

#include "engine/content/Register.h"

namespace engine {

REGISTER(Group, interactable, blocks, clips);

} // namespace engine
