#pragma once

#include "app/popups/UIPopupBase.h"

namespace engine {
class Image;
class Label;
} // namespace engine

namespace game {

/// Shows the talent that a purchase has raised.
class UIPopupTalentResult final : public UIPopupBase {
    COMPONENT(UIPopupTalentResult, UIPopupBase);

public:
    struct Params : IParams {
        /// The talent, and its new level.
        int idx = 0, lv = 0;
    };

protected:
    void OnShow(const IParams* p) override;

private:
    Ref<Image> imgIcon;
    Ref<Label> txtName, txtInfo, txtBefore, txtAfter;
};

} // namespace game
