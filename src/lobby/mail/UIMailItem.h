#pragma once

#include "account/CDBMail.h"

namespace engine {
class Button;
class Label;
struct Style;
} // namespace engine

namespace game {

class UIIconItem;

/// One row of the mailbox. On a mail's last day it counts down; after that its button deletes.
class UIMailItem final : public Component {
    COMPONENT(UIMailItem, Component);

public:
    static Ref<UIMailItem> CreateItem(Ref<Object> parent);

    void Set(MailPtr mail);
    /// Collects the mail, unless the inventory is full.
    void Get();
    void OnClick();

    Callback<Ref<UIMailItem>> EventGet;
    Callback<MailPtr> EventDelete;

protected:
    void OnStart() override;

private:
    void ShowRemainTime();
    Task coCountDown();

    Ref<Label> txtTitle, txtBody, txtExpireDate, txtGet;
    Ref<Button> btnGet;
    const Style* getStyle = nullptr;
    const Style* deleteStyle = nullptr;
    std::vector<Ref<UIIconItem>> listIcon;

    MailPtr m_data;
    Task m_countdown;
};

} // namespace game
