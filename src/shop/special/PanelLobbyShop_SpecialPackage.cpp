/*
 * Sells the daily reward package from a card in the shop. A tap on the buy button hands the
 * product to IAPManager, whose callback opens the reward board and refreshes the shop around the
 * card. The details button opens the same board without a purchase.
 */
#include "shop/special/PanelLobbyShop_SpecialPackage.h"

#include "app/EngineExtensions.h"
#include "app/popups/PopupManager.h"
#include "app/popups/Refusals.h"
#include "data/TableManager.h"
#include "data/text/STR.h"
#include "engine/content/Register.h"
#include "engine/text/Format.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "shop/IAPManager.h"
#include "shop/PanelLobbyShop.h"
#include "shop/Till.h"
#include "shop/special/UIPopupSpecialPackageDetail.h"

namespace game {
namespace {

const Data_Shop_RubyRow* Product() {
    return TableManager::_DATA_SHOP_RUBY().GetRow("TXT_SHOP_SPECIAL_PACKAGE");
}

void CBPurchase(std::string) {
    // The board has to be shown first, since FirstOpen redraws its days as blank and restarts the
    // delay before the ticks.
    PopupManager::ActivePopup<UIPopupSpecialPackageDetail>()->FirstOpen();
    PanelLobbyShop::Find()->UpdateShopInfo();
    PanelLobbyShop::Find()->Resize();
}

} // namespace

REGISTER(PanelLobbyShop_SpecialPackage, txtTitle, txtDesc, txtTerms, txtPrice, btnBuy, btnDetail);

std::string PanelLobbyShop_SpecialPackage::Terms() {
    // Shared with the detail popup, so both show the same four lines.
    return Format("{0}\n{1}\n{2}\n{3}", STR::TXT_SHOP_PACKAGE_4_NOTICE_01(), STR::TXT_SHOP_PACKAGE_4_NOTICE_02(),
                  STR::TXT_SHOP_PACKAGE_4_NOTICE_03(), STR::TXT_SHOP_PACKAGE_4_NOTICE_04());
}

void PanelLobbyShop_SpecialPackage::OnStart() {
    SetEventOnClick(btnDetail, [] { PopupManager::ActivePopup<UIPopupSpecialPackageDetail>(); });
    SetEventOnClick(btnBuy, [] {
        // The product is looked up at the tap, and only once the online check has passed.
        if (RequireOnlineTitled()) IAPManager::HandOver(Product(), CBPurchase);
    });
}

void PanelLobbyShop_SpecialPackage::Show() {
    txtTerms->SetText(Terms());
    txtPrice->SetText(Till::PriceText(Product(), STR::TXT_PRICE_LOCALIZE_BATTLE_PASS()));
}

} // namespace game
