/*
 * Fills the common parts of a card and passes taps on its button to the virtual OnBuyTapped. A
 * subclass that overrides OnStart must call this one, or the button stays dead.
 */
#include "shop/cards/UIShopCard.h"

#include "app/EngineExtensions.h"
#include "engine/content/Register.h"
#include "engine/text/Format.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Label.h"

namespace game {

REGISTER(UIShopCard, btnBuy, txtName, txtCount, txtPrice, imgGoods);

void UIShopCard::OnStart() {
    SetEventOnClick(btnBuy, this, &UIShopCard::OnBuyTapped);
}

void UIShopCard::ShowGoods(const std::string& nameKey, const std::string& picture, int count,
                           const std::string& price) {
    // The name is given as a text key, while the price arrives ready to show.
    txtName->SetKey(nameKey);
    txtCount->SetText(Format("X{0}", count));
    txtPrice->SetText(price);
    SetTexture(imgGoods, picture);
}

} // namespace game
