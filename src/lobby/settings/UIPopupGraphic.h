#pragma once

#include "app/popups/UIPopupBase.h"

namespace engine {
class Toggle;
} // namespace engine

namespace game {

/// Chooses between high and low graphics.
class UIPopupGraphic final : public UIPopupBase {
    COMPONENT(UIPopupGraphic, UIPopupBase);

protected:
    void OnStart() override;
    void OnShow(const IParams* p) override;

private:
    Ref<Toggle> btnHigh, btnLow;
};

} // namespace game
