#pragma once

#include "app/popups/UIPopupBase.h"

namespace engine {
class Button;
} // namespace engine

namespace game {

/// A sheet of information about the products, which no screen opens.
class UIPopupShopProduct final : public UIPopupBase {
    COMPONENT(UIPopupShopProduct, UIPopupBase);

public:
    struct Parmas : IParams {};

protected:
    void OnStart() override;

private:
    Ref<Button> btnOK;
};

} // namespace game
