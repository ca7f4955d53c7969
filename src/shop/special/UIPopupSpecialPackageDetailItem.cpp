/*
 * Draws one day of the reward board: its number, its reward and, if paid, its tick. Set asks
 * CDBSpecialPackage whether the day is paid, while SetDefault leaves the tick off.
 */
#include "shop/special/UIPopupSpecialPackageDetailItem.h"

#include "account/Rewards.h"
#include "account/passes/CDBSpecialPackage.h"
#include "data/TableManager.h"
#include "engine/content/Register.h"
#include "engine/text/Format.h"
#include "engine/ui/widgets/Label.h"
#include "shop/packages/PanelLobbyShop_Package_Item.h"

namespace game {

REGISTER(UIPopupSpecialPackageDetailItem, item, goGet, txtNum);

void UIPopupSpecialPackageDetailItem::Set(int index) {
    ShowDay(index, CDBSpecialPackage::IsGet(index));
}

void UIPopupSpecialPackageDetailItem::SetDefault(int index) {
    ShowDay(index, false);
}

void UIPopupSpecialPackageDetailItem::ShowDay(int index, bool paid) {
    const auto* row = TableManager::_DATA_SHOP_SPECIALPACKAGE().GetRow(index);
    // A day without a row leaves the cell as it was.
    if (!row) return;
    goGet->SetActive(paid);
    // Pads to two digits: day 3 reads "03".
    txtNum->SetText(ToText(index, "D2"));
    const Rewards rewards = RewardsOfGroup(row->m_RewardGroupIndex);
    // The cell has room for one reward, so only the group's first is shown.
    if (!rewards.empty()) item->Set(rewards.front().index, rewards.front().count);
}

} // namespace game
