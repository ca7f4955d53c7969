/*
 * Registers a component that has no fields of its own to list.
 */
#include "engine/physics/PhysicsBody.h"

#include "engine/content/Register.h"

namespace engine {

REGISTER(PhysicsBody);

} // namespace engine
