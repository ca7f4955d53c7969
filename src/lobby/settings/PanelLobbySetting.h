#pragma once

#include "app/navigation/PanelLobby.h"

namespace engine {
class Button;
class Label;
class Slider;
class Toggle;
} // namespace engine

namespace game {

/// The options: volumes, frame rate, language, graphics, the account and the ways to reach us.
class PanelLobbySetting final : public PanelLobby {
    COMPONENT(PanelLobbySetting, PanelLobby);

public:
    void OnClickFrame30(bool on);
    void OnClickFrame60(bool on);
    /// Does nothing while a link is on its way.
    void OnClickLinkSocial();
    void OnResultLink(bool isSuccess, const std::string& msg);

    /// The link that starts a mail to support, with the device's facts filled in.
    static std::string SupportUrl();

protected:
    void OnWake() override;
    void OnShow() override;
    void OnLocalize() override;

private:
    void ShowAccount();

    Ref<Label> txtPlayerID, txtVersion, txtLanguage;
    /// On while muted.
    Ref<Toggle> btnSound, btnBGM;
    Ref<Slider> sFX, sBGM;
    Ref<Toggle> tgFrame30, tgFrame60;
    Ref<Button> btnContact, btnLanguage, btnGraphic, btnTOS, btnPR, btnAccountChange, btnClearTutorial, btnSocialLogin;
    Ref<Object> goCheat;

    bool m_isProcessLink = false;
};

} // namespace game
