/*
 * Registers the display-only slider; its drawing and value handling come from `Slider`.
 */
#include "engine/ui/widgets/Bar.h"

#include "engine/content/Register.h"

namespace engine {

REGISTER(Bar);

} // namespace engine
