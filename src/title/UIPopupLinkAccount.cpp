#include "title/UIPopupLinkAccount.h"

#include "app/EngineExtensions.h"
#include "engine/content/Register.h"
#include "engine/ui/widgets/Button.h"

namespace game {

REGISTER(UIPopupLinkAccount, btnLink, btnLogin);

void UIPopupLinkAccount::OnStart() {
    SetEventOnClick(btnLink, [this] { Answer(true); });
    SetEventOnClick(btnLogin, [this] { Answer(false); });
}

void UIPopupLinkAccount::Answer(bool link) {
    m_params.action(link);
    Hide();
}

} // namespace game
