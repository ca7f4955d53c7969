/*
 * Registers the vertical stack, which adds no fields of its own.
 */
#include "engine/ui/layout/Column.h"

#include "engine/content/Register.h"

namespace engine {

REGISTER(Column);

} // namespace engine
