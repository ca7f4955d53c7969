#pragma once

#include "app/popups/UIPopupBase.h"

namespace engine {
class Button;
class Label;
} // namespace engine

namespace game {

class UIShopRubyItem;

/// The packs of rubies, away from the shop.
class UIPopupBuyRuby final : public UIPopupBase {
    COMPONENT(UIPopupBuyRuby, UIPopupBase);

public:
    struct Params : IParams {
        /// Runs once when it closes, whether or not anything was bought.
        Callback<> onClose;
    };

protected:
    void OnStart() override;
    void OnShow(const IParams* p) override;
    void OnHide() override { std::exchange(m_params.onClose, {})(); }

private:
    std::vector<Ref<UIShopRubyItem>> items;
    Ref<Button> btnClose;
    Ref<Label> txtTitle;

    Params m_params;
};

} // namespace game
