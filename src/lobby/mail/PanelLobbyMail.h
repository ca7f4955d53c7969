#pragma once

#include "account/CDBMail.h"
#include "app/navigation/PanelLobby.h"

namespace engine {
class Button;
} // namespace engine

namespace game {

class UIMailItem;

/// The mailbox: it lists the mails, and collects one or many.
class PanelLobbyMail final : public PanelLobby {
    COMPONENT(PanelLobbyMail, PanelLobby);

public:
    void UpdateMail();
    /// Asks first.
    void EventTabGetAll();
    /// Shows a message box as soon as the present one has closed.
    void ShowMessage(std::string msg);

protected:
    void OnWake() override;
    void OnStart() override;
    void OnShow() override { UpdateMail(); }

private:
    void EventGet(Ref<UIMailItem> item);
    void EventDelete(MailPtr mail);
    void GetMaillAll();
    Task coShowMessage(std::string msg);

    Ref<Button> btnReturn, btnGetAll;
    /// Nothing shows it.
    Ref<Button> btnRefresh;
    Ref<Object> gridMail, goMailList, goEmpty;

    std::vector<Ref<UIMailItem>> listMail;
    Task m_message;
};

} // namespace game
