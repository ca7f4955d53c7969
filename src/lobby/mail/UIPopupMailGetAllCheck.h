#pragma once

#include "app/popups/UIPopupBase.h"

namespace engine {
class Button;
} // namespace engine

namespace game {

/// Asks before many mails are collected at once.
class UIPopupMailGetAllCheck final : public UIPopupBase {
    COMPONENT(UIPopupMailGetAllCheck, UIPopupBase);

public:
    using UIPopupBase::Show;
    /// `eve` is called if the player agrees.
    void Show(Callback<> eve);

protected:
    void OnStart() override;

private:
    Ref<Button> btnOK, btnClose;
    Callback<> _EventClickY;
};

} // namespace game
