#pragma once

#include "account/Account.h"
#include "app/popups/UIPopupBase.h"

namespace engine {
class Button;
} // namespace engine

namespace game {

class UIPopupMessage;

/// The first launch's choice between a guest account and signing in.
class UIPopupSocialLogin final : public UIPopupBase {
    COMPONENT(UIPopupSocialLogin, UIPopupBase);

public:
    struct Params : IParams {
        Callback<GameManager::eAccountType> action;
    };

    /// Shows it. The warning for guests goes on `messageBox`.
    void Set(Ref<UIPopupMessage> messageBox, Callback<GameManager::eAccountType> action);

protected:
    void OnStart() override;
    void OnShow(const IParams* p) override { KeepParams(p, m_params); }

private:
    void WarnGuest();
    void Choose(GameManager::eAccountType kind);

    Ref<Button> btnGuest, btnPlatform, btnClose;

    Ref<UIPopupMessage> m_messageBox;
    Params m_params;
};

} // namespace game
