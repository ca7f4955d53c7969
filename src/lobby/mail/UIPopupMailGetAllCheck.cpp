/*
 * Keeps the callback given to Show and calls it on OK before hiding; the close button hides the
 * popup without calling it.
 */
#include "lobby/mail/UIPopupMailGetAllCheck.h"

#include "app/EngineExtensions.h"
#include "engine/content/Register.h"
#include "engine/ui/widgets/Button.h"

namespace game {

REGISTER(UIPopupMailGetAllCheck, btnOK, btnClose);

void UIPopupMailGetAllCheck::Show(Callback<> eve) {
    _EventClickY = std::move(eve);
    Show();
}

void UIPopupMailGetAllCheck::OnStart() {
    SetEventOnClick(btnClose, this, &UIPopupMailGetAllCheck::Hide);
    SetEventOnClick(btnOK, [this] {
        _EventClickY();
        Hide();
    });
}

} // namespace game
