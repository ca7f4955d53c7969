#pragma once

#include "app/Prelude.h"

namespace engine {
class Button;
class Image;
class Label;
} // namespace engine

namespace game {

/// What the cards of rubies, gold and tickets have in common: a name, a picture, an amount and a button with the price.
class UIShopCard : public Component {
    COMPONENT(UIShopCard, Component);

protected:
    void OnStart() override;
    void ShowGoods(const std::string& nameKey, const std::string& picture, int count, const std::string& price);
    virtual void OnBuyTapped() {}

    Ref<Button> btnBuy;

private:
    Ref<Label> txtName, txtCount, txtPrice;
    Ref<Image> imgGoods;
};

} // namespace game
