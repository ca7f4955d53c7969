#pragma once

#include "app/popups/UIPopupBase.h"
#include "data/text/KroString.h"

namespace engine {
class Toggle;
} // namespace engine

namespace game {

/// Chooses among all the languages, each named in itself. Every screen follows at once.
class UIPopupLanguage final : public UIPopupBase {
    COMPONENT(UIPopupLanguage, UIPopupBase);

protected:
    void OnStart() override;
    void OnShow(const IParams* p) override;

private:
    std::vector<std::pair<Ref<Toggle>, KroString::eLocalize>> Choices() const;

    Ref<Toggle> btnEn, btnKr, btnJp, btnFr, btnDe, btnEs, btnPt, btnChn, btnTwn, btnRu, btnTh, btnTr, btnId;
};

} // namespace game
