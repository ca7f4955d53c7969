/*
 * Fills a card from one package of a list and sells that package. Set keeps the list and the
 * callback and shows the first entry; ShowPackage can make another entry current. Labels, item
 * slots and the buy button all work from m_package, so what is shown is what a tap hands to
 * IAPManager.
 */
#include "shop/packages/PanelLobbyShop_Package_Group.h"

#include "app/EngineExtensions.h"
#include "app/GlobalUtil.h"
#include "app/popups/Refusals.h"
#include "data/TableManager.h"
#include "data/text/STR.h"
#include "engine/content/Register.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Label.h"
#include "shop/IAPManager.h"
#include "shop/Till.h"
#include "shop/packages/PanelLobbyShop_Package.h"
#include "shop/packages/PanelLobbyShop_Package_Item.h"

namespace game {

REGISTER(PanelLobbyShop_Package_Group, txtDesc, txtPrice, txtFakePrice, textPackageName, btnBuy, imgPackage, listUI);

void PanelLobbyShop_Package_Group::OnStart() {
    SetEventOnClick(btnBuy, this, &PanelLobbyShop_Package_Group::OnClickBuy);
}

void PanelLobbyShop_Package_Group::Set(const PackageList& listPackage, Callback<std::string> cbBuy) {
    m_listPackage = listPackage;
    m_cbBuy = std::move(cbBuy);
    ShowPackage(0);
}

void PanelLobbyShop_Package_Group::ShowPackage(size_t index) {
    // An empty list ends here too: m_package stays null on a new card, and keeps its former
    // package on a used one.
    if (index >= m_listPackage.size()) return;
    m_package = m_listPackage[index];
    const Data_Shop_PackageRow& row = *m_package->row;
    textPackageName->SetText(STR::To(row.m_name));
    txtPrice->SetText(Till::PriceText(Product(), STR::To(row.m_price)));
    txtFakePrice->SetText(STR::To(row.m_name) + ":" +
                          GlobalUtil::GetPrice(STR::To("TXT_PACKAGE_FAKE_PRICE_", row.m_index)));
    if (Product()) SetTexture(imgPackage, Product()->m_icon);
    UpdateItemList();
}

const Data_Shop_RubyRow* PanelLobbyShop_Package_Group::Product() const {
    // Reads m_package unchecked, so a package must have been set first.
    return TableManager::_DATA_SHOP_RUBY().GetRow(m_package->row->m_shopKey);
}

void PanelLobbyShop_Package_Group::UpdateItemList() {
    const Rewards& contents = m_package->listItem;
    for (size_t i = 0; i < listUI.size(); ++i) {
        // With five slots and three rewards, the last two slots are hidden. Rewards beyond the
        // slots are not shown.
        listUI[i]->SetActive(i < contents.size());
        if (i < contents.size()) listUI[i]->Set(contents[i].index, contents[i].count);
    }
}

void PanelLobbyShop_Package_Group::OnClickBuy() {
    if (!RequireOnline()) return;
    // Just after the connection has come back, this may be a package that is already bought.
    const auto section = Owner().GetComponentInParent<PanelLobbyShop_Package>();
    // This tap only refreshes the section; buying takes another one.
    if (!section->KnowsPurchases()) return section->UpdateUI();
    if (m_package && !m_package->isPurchased) IAPManager::HandOver(Product(), m_cbBuy);
}

} // namespace game
