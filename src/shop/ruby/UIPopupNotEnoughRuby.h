#pragma once

#include "app/popups/UIPopupBase.h"

namespace engine {
class Button;
class Label;
} // namespace engine

namespace game {

/// Says, during a run, that the rubies do not suffice, and offers to get more.
class UIPopupNotEnoughRuby final : public UIPopupBase {
    COMPONENT(UIPopupNotEnoughRuby, UIPopupBase);

public:
    struct Params : IParams {
        /// Runs when the list of packs closes; not if the player declines to see it.
        Callback<> onClose;
    };

    /// Shows the scene's one.
    static void Ask(Callback<> onClose);

protected:
    void OnStart() override;
    void OnShow(const IParams* p) override;

private:
    void OfferPacks();

    Ref<Button> btnYes, btnNo;
    Ref<Label> txtTitle, txtMessage;

    Params m_params;
};

} // namespace game
