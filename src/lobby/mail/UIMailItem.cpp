/*
 * Fills one mailbox row from a mail and keeps its button in step with the mail's expiry. Set
 * stores the mail and starts a task that redraws the remaining time every second until the mail
 * expires. A click collects nothing by itself: it raises EventGet or EventDelete, depending on
 * whether the mail has expired at that moment. Get does the collecting.
 */
#include "lobby/mail/UIMailItem.h"

#include "account/CDBItem.h"
#include "app/ClockText.h"
#include "app/EngineExtensions.h"
#include "app/popups/Refusals.h"
#include "app/popups/UIPopupMessage.h"
#include "common/icons/UIIconItem.h"
#include "data/text/STR.h"
#include "engine/content/Register.h"
#include "engine/time/Clock.h"
#include "engine/ui/UiCodecs.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"

namespace game {

REGISTER(UIMailItem, txtTitle, txtBody, txtExpireDate, txtGet, btnGet, getStyle, deleteStyle, listIcon);

Ref<UIMailItem> UIMailItem::CreateItem(Ref<Object> parent) {
    return Template<UIMailItem>("UI/ListItem/UIMailItem").Instantiate(parent);
}

void UIMailItem::OnStart() {
    SetEventOnClick(btnGet, this, &UIMailItem::OnClick);
}

void UIMailItem::Set(MailPtr mail) {
    m_data = std::move(mail);
    txtTitle->SetText(m_data->Title());
    txtBody->SetText(m_data->Body());
    for (size_t i = 0; i < listIcon.size(); ++i) {
        // With two items, icons 0 and 1 are filled and the others hidden. Items beyond the last
        // icon are not shown.
        listIcon[i]->SetActive(i < m_data->ListItem().size());
        if (listIcon[i]->ActiveSelf()) listIcon[i]->SetData(m_data->ListItem()[i], m_data->ListItemCount()[i], false);
    }
    // A row can be set again, so the old countdown must end before another starts.
    m_countdown.Stop();
    m_countdown = StartTask(coCountDown());
}

Task UIMailItem::coCountDown() {
    ShowRemainTime();
    while (!m_data->IsExpired()) {
        co_await Wait::Seconds(1);
        // Drawing after the wait and before the next test means the last pass shows the expired
        // state.
        ShowRemainTime();
    }
}

void UIMailItem::ShowRemainTime() {
    const bool isExpire = m_data->IsExpired();
    txtGet->SetKey(isExpire ? "TXT_UI_MAIL_DELETE" : "TXT_POPUP_ENERGY_ADS_GET");
    btnGet->SetStyle(isExpire ? *deleteStyle : *getStyle);

    const Span remainTime = m_data->ExpireTime() - Clock::Uptime();
    if (isExpire) {
        txtExpireDate->SetKey("TXT_UI_MAIL_EXPIRE_END");
    } else if (remainTime.Days() > 0) {
        txtExpireDate->SetText(Format(STR::To("TXT_UI_MAIL_EXPIRE"), remainTime.Days()));
    } else {
        txtExpireDate->SetText(ClockText(remainTime));
    }
}

void UIMailItem::OnClick() {
    if (m_data->IsExpired()) {
        EventDelete(m_data);
    } else {
        EventGet(this);
    }
}

void UIMailItem::Get() {
    if (CDBItem::IsFull()) {
        UIPopupMessage::ShowOK(STR::To("TXT_INVENTORY_MAX"));
    } else if (!m_data->GetReward(false)) {
        // A pass stays in the mail while offline.
        RequireOnline();
    }
}

} // namespace game
