/*
 * Registers the pointer reporter, with its seven events open to content.
 */
#include "engine/ui/widgets/PointerEvents.h"

#include "engine/content/Register.h"

namespace engine {

REGISTER(PointerEvents, onEnter, onExit, onDown, onUp, onClick, onSelected, onDrag);

} // namespace engine
