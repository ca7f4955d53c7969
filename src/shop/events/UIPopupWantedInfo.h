#pragma once

#include "app/popups/UIPopupBase.h"

namespace engine {
class Button;
} // namespace engine

namespace game {

/// Introduces the bounties, once.
class UIPopupWantedInfo final : public UIPopupBase {
    COMPONENT(UIPopupWantedInfo, UIPopupBase);

protected:
    void OnStart() override;
    void OnShow(const IParams* p) override;

private:
    Ref<Button> btnOK;
};

} // namespace game
