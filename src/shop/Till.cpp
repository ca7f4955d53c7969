/*
 * Holds the checks, texts, draws and reports that the shop's sections share. The functions keep no
 * state of their own: they read the account, the inventory and the tables at the moment of the
 * call, so their answers hold only until one of these changes. `RequireRubies` only checks and
 * takes nothing; the caller makes the payment itself.
 */
#include "shop/Till.h"

#include "account/Account.h"
#include "account/CDBItem.h"
#include "account/Selection.h"
#include "app/CChanceData.h"
#include "app/GlobalUtil.h"
#include "app/navigation/LobbyNotes.h"
#include "app/popups/Refusals.h"
#include "app/popups/UIPopupMessage.h"
#include "data/TableExtensions.h"
#include "data/TableManager.h"
#include "data/text/STR.h"
#include "engine/platform/Device.h"
#include "engine/text/Format.h"
#include "online/AnalyticsManager.h"
#include "services/Services.h"
#include "services/storefront/StoreFront.h"

namespace game {

using namespace GameManager;

bool Till::RequireRubies(int price) {
    // A balance equal to the price is enough: 300 rubies buy what costs 300.
    if (ACCOUNT::CashTotal() >= price) return true;
    ShowNotEnoughCash();
    return false;
}

void Till::ReportMissingRow() {
    UIPopupMessage::ShowOK(Format(STR::To("TXT_POPUP_ERROR_CODE"), 126));
}

std::optional<std::string> Till::CataloguePrice(const Data_Shop_RubyRow* product) {
    // Without a product or a network the store is not asked at all, and `PriceText` turns to its
    // fallback.
    if (!product || !Device::Current().reachable) return std::nullopt;
    return services::Services::Get().storeFront->LocalizedPrice(product->m_store_id_android);
}

std::string Till::PriceText(const Data_Shop_RubyRow* product, const std::string& fallback) {
    return CataloguePrice(product).value_or(GlobalUtil::GetPrice(fallback));
}

std::vector<const Data_Shop_BoxItemRow*> Till::Draw(int group, int count) {
    CChanceData<const Data_Shop_BoxItemRow*> picker;
    for (const auto* row : TableExtensions::GetRows(TableManager::_DATA_SHOP_BOXITEM(), group))
        picker.AddData(row, row->m_Chance);
    std::vector<const Data_Shop_BoxItemRow*> drawn;
    // The test on the picker keeps `GetRandom` from being called with nothing to choose from. A
    // group without rows therefore yields an empty result, whatever the count, and callers must
    // not take it for granted that they get `count` rows.
    for (int i = 0; i < count && picker.Count() > 0; ++i) drawn.push_back(picker.GetRandom());
    return drawn;
}

std::string Till::NameWithCount(int grant, int count) {
    return Format("{0} x{1}", TableExtensions::GetName(TableManager::_DATA_TOTALINDEX().GetRow(grant)), count);
}

std::string Till::ReceivedText(int grant, int count) {
    return Format(STR::TXT_MESSAGE_ITEM_GET(), TableExtensions::GetName(TableManager::_DATA_TOTALINDEX().GetRow(grant)),
                  count);
}

bool Till::IsInventoryFull() {
    // With a limit of 100, the hundredth item already makes it full. A list that has grown past
    // the limit counts as full too.
    return std::ssize(CDBItem::GetItemList()) >= ACCOUNT::INVENTORY_MAX;
}

void Till::UpdateLobbyBadges() {
    LobbyNotes::Get().badgesChanged.Fire();
}

void Till::ReportPurchase(int grant) {
    // The balances are read here, so they show the payment only if the caller has already taken
    // it.
    const std::string buyer = AnalyticsManager::AddString({{"Index", ToText(grant)},
                                                           {"type", "coin"},
                                                           {"accLv", ToText(ACCOUNT::Lv())},
                                                           {"chLast", Selection::STAGE_PREV()},
                                                           {"myCash", ToText(ACCOUNT::CashTotal())},
                                                           {"myCoin", ToText(ACCOUNT::Coin())}});
    AnalyticsManager::SendCustom("buy_item", "buy_Item_info", buyer, true);
}

} // namespace game
