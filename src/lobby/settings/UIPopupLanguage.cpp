/*
 * Ties one toggle to each language. Turning a toggle on switches the language, and showing the
 * popup marks the current one.
 */
#include "lobby/settings/UIPopupLanguage.h"

#include "engine/content/Register.h"
#include "engine/ui/widgets/Toggle.h"

namespace game {

REGISTER(UIPopupLanguage, btnEn, btnKr, btnJp, btnFr, btnDe, btnEs, btnPt, btnChn, btnTwn, btnRu, btnTh, btnTr, btnId);

// The one table that pairs toggles with languages. Both the handlers and the marking walk it, so a
// new language needs its row here.
std::vector<std::pair<Ref<Toggle>, KroString::eLocalize>> UIPopupLanguage::Choices() const {
    using enum KroString::eLocalize;
    return {{btnEn, ENG},  {btnKr, KOR},  {btnJp, JPN}, {btnFr, FRA}, {btnDe, DEU}, {btnEs, ESP}, {btnPt, PRT},
            {btnChn, CHN}, {btnTwn, TWN}, {btnRu, RUS}, {btnTh, THA}, {btnTr, TUR}, {btnId, IDN}};
}

void UIPopupLanguage::OnStart() {
    for (const auto& [toggle, language] : Choices()) {
        toggle->onChanged.Add([language](bool on) {
            if (on) KroString::SetLocalize(language);
        });
    }
}

// Sets every toggle, on or off, so a mark left from an earlier showing is cleared.
void UIPopupLanguage::OnShow(const IParams*) {
    for (const auto& [toggle, language] : Choices()) toggle->SetOnSilently(language == KroString::_Localize());
}

} // namespace game
