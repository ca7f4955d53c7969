/*
 * Registers the Christmas popup, which runs on UIPopupCollectEvent and supplies its own Kind.
 */
#include "shop/events/UIPopupChristmasEvent.h"

#include "engine/content/Register.h"

namespace game {

REGISTER(UIPopupChristmasEvent);

} // namespace game
