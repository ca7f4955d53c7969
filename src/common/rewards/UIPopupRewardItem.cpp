/*
 * Turns rewards, or the draws of mails, into icons through AddIcon, then writes the title and the
 * closing text. Neither way clears first, so after several calls the icons of all are shown under
 * the last title. Only Set plays the effect.
 */
#include "common/rewards/UIPopupRewardItem.h"

#include "account/CDBMail.h"
#include "app/EngineExtensions.h"
#include "app/audio/Sound.h"
#include "data/text/STR.h"
#include "engine/content/Register.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"

namespace game {

REGISTER(UIPopupRewardItem, txtClose, btnClose2);

void UIPopupRewardItem::OnStart() {
    // The base wires btnClose, so both buttons hide the popup.
    Super::OnStart();
    SetEventOnClick(btnClose2, [this] { Hide(); });
}

void UIPopupRewardItem::Set(const Rewards& dicItem, const std::string& strTitle) {
    for (const Reward& reward : dicItem) AddIcon(reward.index, reward.count);
    SetTexts(strTitle);
    GameManager::PlayFX("Eff_get_item_battle");
}

void UIPopupRewardItem::SetExchangeResult(const std::vector<MailPtr>& listItem, const std::string& strTitle) {
    for (const MailPtr& mail : listItem) {
        // One mail can add several icons, one for each draw.
        for (const CDBMail::Draw& draw : mail->Draws()) AddIcon(draw.itemId, draw.count);
    }
    SetTexts(strTitle);
}

void UIPopupRewardItem::SetTexts(const std::string& strTitle) {
    txtTitle->SetText(strTitle.empty() ? STR::TXT_REWARD() : strTitle);
    txtClose->SetText(STR::TXT_TAB_EXIT());
}

} // namespace game
