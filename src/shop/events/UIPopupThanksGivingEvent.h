#pragma once

#include "shop/events/UIPopupCollectEvent.h"

namespace game {

/// The autumn's hunt for pies.
class UIPopupThanksGivingEvent final : public UIPopupCollectEvent {
    COMPONENT(UIPopupThanksGivingEvent, UIPopupCollectEvent);

protected:
    eType Kind() const override { return eType::Pumbkin; }
};

} // namespace game
