/*
 * Shows the mailbox and collects from it. UpdateMail lays the mails of CDBMail onto reused rows,
 * whose buttons come back through EventGet and EventDelete; both act on the mail and then call
 * UpdateMail again. Collecting all goes from EventTabGetAll through a confirmation popup to
 * GetMaillAll. Costumes are left out of that, and an event from CDBMail asks whether to wear a
 * claimed one.
 */
#include "lobby/mail/PanelLobbyMail.h"

#include "app/EngineExtensions.h"
#include "app/navigation/PanelManager.h"
#include "app/popups/PopupManager.h"
#include "app/popups/UIPopupMessage.h"
#include "common/rewards/UIPopupRewardList.h"
#include "data/text/STR.h"
#include "engine/content/Register.h"
#include "engine/ui/widgets/Button.h"
#include "lobby/mail/MailsThatFit.h"
#include "lobby/mail/UIMailItem.h"
#include "lobby/mail/UIPopupMailGetAllCheck.h"

namespace game {

REGISTER(PanelLobbyMail, btnReturn, btnGetAll, btnRefresh, gridMail, goMailList, goEmpty);

void PanelLobbyMail::OnWake() {
    CDBMail::_EventCostumeClaimed().Add(this, [](int id) {
        // Both answers go to WearCostume, so CDBMail learns of a no as well.
        UIPopupMessage::ShowYN(STR::TXT_POPUP_MESSAGE_TITLE(), STR::TXT_POPUP_SKIN_PURCHASE(),
                               [id](bool wear) { CDBMail::WearCostume(id, wear); });
    });
    CDBMail::_EventWearCostume().Add(this, [this](bool worn) {
        if (!worn) ShowMessage(STR::TXT_POPUP_SKIN_NOTICE());
    });
}

void PanelLobbyMail::OnStart() {
    SetEventOnClick(btnReturn, [] { PanelManager::Instance().ChangePanel(PANEL::MAIN); });
    SetEventOnClick(btnGetAll, this, &PanelLobbyMail::EventTabGetAll, false);
    btnRefresh->SetActive(false);
}

void PanelLobbyMail::UpdateMail() {
    const std::vector<MailPtr>& mails = CDBMail::GetMails();
    goMailList->SetActive(!mails.empty());
    goEmpty->SetActive(mails.empty());
    btnGetAll->SetActive(!mails.empty());

    // Rows are only added, and their callbacks are set once, when they are made. With 5 rows and 3
    // mails, the last 2 rows are hidden below.
    while (listMail.size() < mails.size()) {
        const Ref<UIMailItem> row = listMail.emplace_back(UIMailItem::CreateItem(gridMail));
        row->EventGet = [this](Ref<UIMailItem> item) { EventGet(item); };
        row->EventDelete = [this](MailPtr mail) { EventDelete(std::move(mail)); };
    }
    for (size_t i = 0; i < listMail.size(); ++i) {
        listMail[i]->SetActive(i < mails.size());
        if (i < mails.size()) listMail[i]->Set(mails[i]);
    }
}

void PanelLobbyMail::EventGet(Ref<UIMailItem> item) {
    item->Get();
    UpdateMail();
}

void PanelLobbyMail::EventDelete(MailPtr mail) {
    mail->SetClear();
    UpdateMail();
}

void PanelLobbyMail::EventTabGetAll() {
    UpdateMail();
    if (!MailsThatFit().empty()) {
        if (const auto check = PopupManager::Get<UIPopupMailGetAllCheck>()) check->Show([this] { GetMaillAll(); });
    } else if (std::ranges::all_of(CDBMail::GetMails(), &CDBMail::IsExpired)) {
        UIPopupMessage::ShowOK(STR::To("TXT_UI_MAIL_EXPIRE_END"));
    } else {
        UIPopupMessage::ShowOK(STR::To("TXT_INVENTORY_MAX"));
    }
}

void PanelLobbyMail::GetMaillAll() {
    // Chosen anew, since a mail may have expired while the question stood.
    std::vector<MailPtr> collected;
    // The loop runs over a list of its own, so the mailbox may change while rewards are taken. A
    // mail whose reward fails is left out of the summary and does not stop the others.
    for (const MailPtr& mail : MailsThatFit()) {
        if (mail->GetReward(true)) collected.push_back(mail);
    }
    UpdateMail();
    const auto summary = PopupManager::Get<UIPopupRewardList>();
    if (summary && !collected.empty() && summary->Set(collected)) summary->Show();
}

void PanelLobbyMail::ShowMessage(std::string msg) {
    // A notice that is still waiting gives way to the newer one.
    m_message.Stop();
    m_message = StartTask(coShowMessage(std::move(msg)));
}

// The costume question uses the same popup as this notice, so the notice waits until that has
// closed. The text is taken by value because the task outlives the call that starts it.
Task PanelLobbyMail::coShowMessage(std::string msg) {
    while (PopupManager::IsActive<UIPopupMessage>()) co_await Wait::Frame();
    UIPopupMessage::ShowOK(msg);
}

} // namespace game
