#pragma once

#include "app/popups/UIPopupBase.h"

namespace engine {
class Label;
}

namespace game {

/// A notice that the best gear is already worn. It hides by itself.
class UIPopupSystem final : public UIPopupBase {
    COMPONENT(UIPopupSystem, UIPopupBase);

protected:
    void OnShow(const IParams* p) override;

private:
    Ref<Label> txt;
};

} // namespace game
