#pragma once

#include "shop/events/UIPopupCollectEvent.h"

namespace game {

/// The hunt for the drone's batteries.
class UIPopupDroneBatteryEvent final : public UIPopupCollectEvent {
    COMPONENT(UIPopupDroneBatteryEvent, UIPopupCollectEvent);

protected:
    eType Kind() const override { return eType::Battery; }
    int TierGroup(const Data_EventRow&) const override { return 1; }
};

} // namespace game
