#pragma once

#include "shop/events/UIPopupCollectEvent.h"

namespace game {

/// The winter's hunt for baubles.
class UIPopupChristmasEvent final : public UIPopupCollectEvent {
    COMPONENT(UIPopupChristmasEvent, UIPopupCollectEvent);

protected:
    eType Kind() const override { return eType::Xmas; }
};

} // namespace game
