#include "lobby/settings/UIPopupLanguage.h"

#include "engine/content/Register.h"
#include "engine/ui/widgets/Toggle.h"

namespace game {

REGISTER(UIPopupLanguage, btnKr, btnJp, btnEn, btnChn, btnTwn);

std::vector<std::pair<Ref<Toggle>, KroString::eLocalize>> UIPopupLanguage::Choices() const {
    using enum KroString::eLocalize;
    return {{btnKr, KOR}, {btnJp, JPN}, {btnEn, ENG}, {btnChn, CHN}, {btnTwn, TWN}};
}

void UIPopupLanguage::OnStart() {
    for (const auto& [toggle, language] : Choices()) {
        toggle->onChanged.Add([language](bool on) {
            if (on) KroString::SetLocalize(language);
        });
    }
}

void UIPopupLanguage::OnShow(const IParams*) {
    for (const auto& [toggle, language] : Choices()) toggle->SetOnSilently(language == KroString::_Localize());
}

} // namespace game
