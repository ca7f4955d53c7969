#pragma once

#include "app/popups/UIPopupBase.h"

namespace game {

/// Explains the chip exchange.
class UIPopupExchangeInfo final : public UIPopupBase {
    COMPONENT(UIPopupExchangeInfo, UIPopupBase);
};

} // namespace game
