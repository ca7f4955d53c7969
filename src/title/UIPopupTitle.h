#pragma once

#include "account/Account.h"
#include "app/popups/UIPopupBase.h"

namespace engine {
class Button;
class Label;
class Slider;
} // namespace engine

namespace game {

class BuildAssets;
class UIPopupGDPR_v2;
class UIPopupMessage;
class UIPopupSocialLogin;
struct NetworkBase;

/// Where every launch begins: the splash, consent, login, the fetching of the player's data, and then the lobby.
class UIPopupTitle final : public UIPopupBase {
    COMPONENT(UIPopupTitle, UIPopupBase);

public:
    /// The layout calls these at the ends of its animations. The first starts everything.
    void OnSplashOff();
    void OnFinishedLogo();

    void OnSelectLoginType(GameManager::eAccountType kind);
    void CBLogin(bool success, int code);
    /// The answer to the update prompt. Either one quits.
    static void UpdateApplication(bool update);
    /// From 0 to 1.
    void SetProgress(float progress);
    /// For debug builds that ask for it: wipes the save when the version has changed.
    void CheckVersion();

protected:
    void OnWake() override;
    void OnStart() override;

private:
    Task coStartUp();
    /// From the login's end to the lobby.
    Task coEnter();
    Task coFetchAccount();
    /// Waits for a reply to set the flag. If none does, the start-up ends there.
    Task coAwait(bool NetworkBase::* flag);
    Task coRaiseProgress(float to);
    void OnTap();
    void LogIn(GameManager::eAccountType kind);
    /// The backend turned a call of the start-up away for its load: says so, and a little later logs in again and goes
    /// on from there. The game never quits for it.
    void WaitWhileBusy();
    Task coEnterWhenLessBusy();
    /// Ends the start-up with a notice that tells why; OK quits.
    void Fail(int code);
    void Fail(const std::string& reason);

    Ref<Object> goSplash, goTapToEnter, goLoading;
    std::vector<Ref<Object>> titleImages;
    Ref<Label> txtProgress, txtStatus, txtVersion;
    Ref<Slider> sliderProgress;
    Ref<Button> btnTitle;
    Asset<BuildAssets> buildAssets;
    Ref<UIPopupMessage> msgBox;
    Ref<UIPopupGDPR_v2> popupConsent;
    Ref<UIPopupSocialLogin> popupLogin;

    float m_progress = 0;
    GameManager::eAccountType m_loginKind = GameManager::eAccountType::GUEST;
};

} // namespace game
