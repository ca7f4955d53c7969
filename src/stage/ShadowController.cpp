/*
 * Registers the shadow component and its three fields with the content.
 */
#include "stage/ShadowController.h"

#include "engine/content/Register.h"

namespace game {

REGISTER(ShadowController, Shadow, Scale, Offset);

} // namespace game
