/*
 * Registers a popup that adds nothing to its base class.
 */
#include "equipment/inventory/UIPopupExchangeInfo.h"

#include "engine/content/Register.h"

namespace game {

REGISTER(UIPopupExchangeInfo);

} // namespace game
