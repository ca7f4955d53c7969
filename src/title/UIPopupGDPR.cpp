#include "title/UIPopupGDPR.h"

#include "app/EngineExtensions.h"
#include "engine/content/Register.h"
#include "engine/store/Store.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"

namespace game {
namespace {

constexpr std::string_view kAgreedKey = "GDPR_AGREE";

} // namespace

REGISTER(UIPopupGDPR, txtTitle, txtAgree, txtBody, btnAgree, btnClose);

bool UIPopupGDPR::IsAgreed() {
    return Store::GetInt(kAgreedKey) != 0;
}

void UIPopupGDPR::Set(const std::string& title, const std::string& body, const std::string& agree) {
    txtTitle->SetText(title);
    if (txtBody) txtBody->SetText(body);
    txtAgree->SetText(agree);
}

void UIPopupGDPR::OnStart() {
    SetEventOnClick(btnClose, [this] { Hide(); });
    SetEventOnClick(btnAgree, [this] {
        Store::SetInt(kAgreedKey, 1);
        Hide();
    });
}

} // namespace game
