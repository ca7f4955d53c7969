/*
 * Registers a popup that adds no behaviour to its base.
 */
#include "equipment/inventory/UIPopupExchange.h"

#include "engine/content/Register.h"

namespace game {

REGISTER(UIPopupExchange);

} // namespace game
