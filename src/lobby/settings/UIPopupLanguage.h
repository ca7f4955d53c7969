#pragma once

#include "app/popups/UIPopupBase.h"
#include "data/text/KroString.h"

namespace engine {
class Toggle;
} // namespace engine

namespace game {

/// Chooses among five of the languages. Every screen follows at once.
class UIPopupLanguage final : public UIPopupBase {
    COMPONENT(UIPopupLanguage, UIPopupBase);

protected:
    void OnStart() override;
    void OnShow(const IParams* p) override;

private:
    std::vector<std::pair<Ref<Toggle>, KroString::eLocalize>> Choices() const;

    Ref<Toggle> btnKr, btnJp, btnEn, btnChn, btnTwn;
};

} // namespace game
