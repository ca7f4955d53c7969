#pragma once

#include "app/popups/UIPopupBase.h"

namespace game {

/// Celebrates a clear, and then opens the result.
class UIPopupBattleClear final : public UIPopupBase {
    COMPONENT(UIPopupBattleClear, UIPopupBase);

protected:
    void OnShow(const IParams* p) override;

private:
    Task coCelebrate();

    float animationTime = 2.8f;
    Ref<Object> content;
};

} // namespace game
