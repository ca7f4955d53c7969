/*
 * Asks for consent and records it through Consent. The agree button stores the answer before
 * hiding; the close button only hides, leaving IsAgreed as it was.
 */
#include "title/UIPopupGDPR.h"

#include "app/Consent.h"
#include "app/EngineExtensions.h"
#include "engine/content/Register.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"

namespace game {

REGISTER(UIPopupGDPR, txtTitle, txtAgree, txtBody, btnAgree, btnClose);

bool UIPopupGDPR::IsAgreed() {
    return Consent::IsAgreed();
}

void UIPopupGDPR::Set(const std::string& title, const std::string& body, const std::string& agree) {
    txtTitle->SetText(title);
    // A form without this label ignores the body text.
    if (txtBody) txtBody->SetText(body);
    txtAgree->SetText(agree);
}

void UIPopupGDPR::OnStart() {
    SetEventOnClick(btnClose, [this] { Hide(); });
    SetEventOnClick(btnAgree, [this] {
        Consent::Agree();
        Hide();
    });
}

} // namespace game
