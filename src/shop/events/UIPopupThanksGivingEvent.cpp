/*
 * Registers the Thanksgiving popup, which runs on UIPopupCollectEvent and supplies its own Kind.
 */
#include "shop/events/UIPopupThanksGivingEvent.h"

#include "engine/content/Register.h"

namespace game {

REGISTER(UIPopupThanksGivingEvent);

} // namespace game
