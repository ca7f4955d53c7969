/*
 * Shows the first item of each mail and, once the player takes them, opens a second popup with the
 * draws of those mails that held a box.
 */
#include "common/rewards/UIPopupRewardList.h"

#include "account/CDBMail.h"
#include "app/popups/PopupManager.h"
#include "common/rewards/UIPopupRewardItem.h"
#include "data/TableManager.h"
#include "data/text/STR.h"
#include "engine/content/Register.h"

namespace game {
namespace {

// Only the first item is looked at; a mail without items, or whose item has no row, counts as no
// box.
bool HoldsBox(const CDBMail& mail) {
    const auto* row = mail.ListItem().empty() ? nullptr : TableManager::_DATA_TOTALINDEX().GetRow(mail.ListItem()[0]);
    return row && static_cast<eTOTAL_TYPE>(row->m_Type) == eTOTAL_TYPE::BOX;
}

} // namespace

REGISTER(UIPopupRewardList);

bool UIPopupRewardList::Set(const std::vector<MailPtr>& rewardList) {
    std::vector<MailPtr> listExchangeItem;
    std::ranges::copy_if(rewardList, std::back_inserter(listExchangeItem),
                         [](const MailPtr& mail) { return HoldsBox(*mail); });
    // This must come before the icons are added, since SetOwnList clears them. The list is
    // captured by value because the button is pressed after Set has returned.
    SetOwnList([listExchangeItem] {
        if (listExchangeItem.empty()) return;
        if (const auto result = PopupManager::ActivePopup<UIPopupRewardItem>())
            result->SetExchangeResult(listExchangeItem, STR::TXT_EXCHANGE_RESULT());
    });
    for (const MailPtr& mail : rewardList) {
        if (!mail->ListItem().empty() && !mail->ListItemCount().empty())
            AddIcon(mail->ListItem()[0], mail->ListItemCount()[0]);
    }
    return true;
}

} // namespace game
