/*
 * Registers the battery popup, which runs on UIPopupCollectEvent with a fixed tier group.
 */
#include "shop/events/UIPopupDroneBatteryEvent.h"

#include "engine/content/Register.h"

namespace game {

REGISTER(UIPopupDroneBatteryEvent);

} // namespace game
