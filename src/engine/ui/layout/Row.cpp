/*
 * Registers the horizontal stack, which adds no fields of its own.
 */
#include "engine/ui/layout/Row.h"

#include "engine/content/Register.h"

namespace engine {

REGISTER(Row);

} // namespace engine
