#pragma once

#include "app/popups/UIPopupBase.h"

namespace engine {
class Label;
} // namespace engine

namespace game {

/// The banner at the start of a run. It lets taps through, and hides by itself.
class UIPopupStart final : public UIPopupBase {
    COMPONENT(UIPopupStart, UIPopupBase);

protected:
    void OnShow(const IParams* p) override;
    void OnCloseFX() override {}

private:
    Ref<Label> txtChapter;
};

} // namespace game
