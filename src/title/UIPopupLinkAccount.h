#pragma once

#include "app/popups/UIPopupBase.h"

namespace engine {
class Button;
} // namespace engine

namespace game {

/// Asks what to do when the account that a guest wants to link already has progress.
class UIPopupLinkAccount final : public UIPopupBase {
    COMPONENT(UIPopupLinkAccount, UIPopupBase);

public:
    struct Params : IParams {
        /// True keeps this device's progress and overwrites the account's; false switches to the account's.
        Callback<bool> action;
    };

protected:
    void OnStart() override;
    void OnShow(const IParams* p) override { KeepParams(p, m_params); }

private:
    void Answer(bool link);

    Ref<Button> btnLink, btnLogin;

    Params m_params;
};

} // namespace game
