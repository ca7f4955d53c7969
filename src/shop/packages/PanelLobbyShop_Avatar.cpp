/*
 * Fills a costume's card from its row in the ruby shop table and starts its purchase. TableName
 * ties it together, as the key of the row and of the texts. Show must run after TableName is set,
 * while a purchase refreshes the whole shop panel and not just this card.
 */
#include "shop/packages/PanelLobbyShop_Avatar.h"

#include "app/EngineExtensions.h"
#include "app/popups/Refusals.h"
#include "data/TableManager.h"
#include "data/text/STR.h"
#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/time/Date.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Label.h"
#include "shop/IAPManager.h"
#include "shop/PanelLobbyShop.h"
#include "shop/Till.h"

namespace game {

REGISTER(PanelLobbyShop_Avatar, TableName, avatarType, icon, txtTitle, txtDesc01, txtDesc02, txtPrice, btnBuy);

void PanelLobbyShop_Avatar::OnStart() {
    SetEventOnClick(btnBuy, this, &PanelLobbyShop_Avatar::Buy);
}

void PanelLobbyShop_Avatar::Show() {
    const auto* product = TableManager::_DATA_SHOP_RUBY().GetRow(TableName);
    if (!product) return;
    // Used only in the seasonal title below. A date that can't be parsed becomes the default Date.
    const std::string end = Date::Parse(product->m_sale_done_date).value_or(Date()).ToString("yyyy-MM-dd");
    txtTitle->SetText(avatarType == eAvatarType::XMAS ? Replace(STR::TXT_SHOP_AVATAR_LIMITED(), "[#AvatarShopEnd]", end)
                                                      : STR::TXT_SHOP_AVATAR());
    SetTexture(icon, product->m_icon);
    // The row's key doubles as the text key for the name, and with "_DESC" added for the
    // description.
    txtDesc01->SetText(STR::To(TableName));
    txtDesc02->SetText(STR::To(TableName + "_DESC"));
    // The cell holds a price or a text key; what is no key comes back as it is.
    txtPrice->SetText(Till::PriceText(product, STR::To(product->m_localizedPriceString)));
}

void PanelLobbyShop_Avatar::Buy() {
    if (!RequireOnlineTitled()) return;
    IAPManager::HandOver(TableManager::_DATA_SHOP_RUBY().GetRow(TableName), [](std::string) {
        // The callback captures nothing of the card, so it does not depend on the card still
        // existing. The contents are updated before the panel is resized to fit them.
        PanelLobbyShop::Find()->UpdateShopInfo();
        PanelLobbyShop::Find()->Resize();
    });
}

} // namespace game
