#pragma once

#include "app/popups/UIPopupBase.h"

namespace game {

/// Celebrates a clear: a banner while the hero cheers in full view, then the trophy on a dimmed screen, and then the
/// result.
class UIPopupBattleClear final : public UIPopupBase {
    COMPONENT(UIPopupBattleClear, UIPopupBase);

protected:
    void OnShow(const IParams* p) override;

private:
    Task coCelebrate();

    /// How long the hero's walk to the front and cheer take, and then the trophy.
    float cheerTime = 1.9f;
    /// How much of the view is left as the camera closes in on the hero.
    float closeIn = 0.6f;
    float animationTime = 1.5f;
    Ref<Object> content, dim, trophy;
};

} // namespace game
