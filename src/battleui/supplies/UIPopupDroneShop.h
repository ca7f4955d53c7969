#pragma once

#include "app/popups/UIPopupBase.h"

namespace engine {
class Button;
class Label;
} // namespace engine

namespace game {

class UIOfferSlot;
struct Data_Drone_StageShopRow;

/// The drone's shop between fights: two products for rubies, each sold once.
class UIPopupDroneShop final : public UIPopupBase {
    COMPONENT(UIPopupDroneShop, UIPopupBase);

public:
    struct Params : IParams {
        /// Keys of the drone's shop table.
        std::vector<int> products;
    };

protected:
    void OnStart() override;
    void OnShow(const IParams* p) override;
    void OnFrame() override;

private:
    struct ProductInfo {
        Ref<UIOfferSlot> slot;
        Ref<Button> btnBuy;
        FIELDS(slot, btnBuy)

        /// Null once it is bought.
        const Data_Drone_StageShopRow* row = nullptr;
    };

    void Buy(ProductInfo& product);

    Ref<Button> btnClose;
    Ref<Label> txtCurGoodsValue;
    std::vector<ProductInfo> products;
};

} // namespace game
