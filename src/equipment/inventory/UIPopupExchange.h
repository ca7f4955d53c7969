#pragma once

#include "app/popups/UIPopupBase.h"

namespace game {

/// Says that there are too few chips for a trade.
class UIPopupExchange final : public UIPopupBase {
    COMPONENT(UIPopupExchange, UIPopupBase);
};

} // namespace game
