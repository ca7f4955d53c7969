/*
 * Connects the settings screen to sound, frame rate, language, legal texts, support mail and
 * account linking. OnWake attaches the handlers once, and OnShow refreshes the account and volume
 * controls from their sources. Controls are set silently wherever a change made by code must not
 * run the handlers as a player's tap would. Linking is asynchronous: the click sends the request,
 * and OnResultLink clears the busy flag and redraws.
 */
#include "lobby/settings/PanelLobbySetting.h"

#include "account/Account.h"
#include "account/TutorialRecord.h"
#include "app/EngineExtensions.h"
#include "app/FrameRate.h"
#include "app/audio/TamAudio.h"
#include "app/popups/PopupManager.h"
#include "app/popups/UIPopupMessage.h"
#include "data/text/STR.h"
#include "engine/content/Register.h"
#include "engine/core/Engine.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Version.h"
#include "engine/text/Format.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "lobby/settings/UIPopupGraphic.h"
#include "lobby/settings/UIPopupLanguage.h"
#include "online/Request.h"
#include "services/Services.h"
#include "services/storefront/StoreFront.h"
#include "services/web/Web.h"
#include "title/UIPopupGDPR_v2.h"

namespace game {
namespace {

/// Unmuting gives the full volume, not the one before.
void WireVolume(Ref<Toggle> mute, Ref<Slider> slider, void (*setVolume)(float)) {
    // The toggle does not touch the volume itself. It moves the slider, whose handler below
    // applies the value.
    mute->onChanged.Add([slider](bool isMuted) { slider->SetValue(isMuted ? 0 : 1); });
    slider->onChanged.Add([mute, setVolume](float volume) {
        setVolume(volume);
        // This must be silent. Dragging from 0 to 0.3 clears the mute, and if that ran the
        // toggle's handler, the slider would jump to 1.
        mute->SetOnSilently(volume <= 0);
    });
}

void ShowVolume(Toggle& mute, Slider& slider, float volume) {
    // Both controls are set silently, so showing the stored volume does not apply it again.
    mute.SetOnSilently(volume <= 0);
    slider.SetValueSilently(volume);
}

/// The tutorials keep their records in memory, so they start over only with the game.
void ClearTutorials() {
    TutorialRecord::StartOverAll();
    Engine::Current().Quit();
}

/// Never the account id: a guest logs in with nothing else, so a picture of this screen would give the account away.
std::string PlayerIdText() {
    switch (GameManager::ACCOUNT::AccountType()) {
        case GameManager::eAccountType::ANDROID: return "[Google] " + GameManager::ACCOUNT::BackendPlayerID();
        case GameManager::eAccountType::IOS: return "[GameCenter] " + GameManager::ACCOUNT::BackendPlayerID();
        // Every type other than the two above gets the guest text.
        default: return Format(STR::To("TXT_SYS_PLAYER_GUEST"), GameManager::ACCOUNT::BackendPlayerID());
    }
}

} // namespace

REGISTER(PanelLobbySetting, txtPlayerID, txtVersion, txtLanguage, btnSound, btnBGM, sFX, sBGM, tgFrame30, tgFrame60,
         btnContact, btnLanguage, btnGraphic, btnTOS, btnPR, btnAccountChange, btnClearTutorial, btnSocialLogin,
         goCheat);

void PanelLobbySetting::OnWake() {
    goCheat->SetActive(false);
    WireVolume(btnBGM, sBGM, TamAudio::SetVolumeBGM);
    WireVolume(btnSound, sFX, TamAudio::SetVolumeFX);
    (FrameRate::IsFast() ? tgFrame60 : tgFrame30)->SetOnSilently(true);
    // The present rate was marked before these handlers were added, so opening the screen does not
    // choose a rate.
    tgFrame30->onChanged.Add(this, &PanelLobbySetting::OnClickFrame30);
    tgFrame60->onChanged.Add(this, &PanelLobbySetting::OnClickFrame60);

    SetEventOnClick(btnContact, [] { services::Services::Get().storeFront->OpenUrl(SupportUrl()); });
    SetEventOnClick(btnLanguage, [] { PopupManager::ActivePopup<UIPopupLanguage>(); });
    SetEventOnClick(btnGraphic, [] { PopupManager::ActivePopup<UIPopupGraphic>(); });
    for (const Ref<Button> legal : {btnTOS, btnPR})
        SetEventOnClick(legal, [] { PopupManager::ActivePopup<UIPopupGDPR_v2>(); });
    SetEventOnClick(btnAccountChange, [] { UIPopupMessage::ShowOK(STR::To("TXT_POPUP_DONT_SUPPORT")); });
    SetEventOnClick(btnClearTutorial, ClearTutorials);
    SetEventOnClick(btnSocialLogin, this, &PanelLobbySetting::OnClickLinkSocial);
    KroString::_EventChangeLocalize().Add(this, [this](KroString::eLocalize) { OnLocalize(); });
}

void PanelLobbySetting::OnShow() {
    ShowAccount();
    ShowVolume(*btnBGM, *sBGM, TamAudio::VolumeBGM());
    ShowVolume(*btnSound, *sFX, TamAudio::VolumeFX());
}

/// The texts made in code here follow a change of language at once, as the keyed ones do.
void PanelLobbySetting::OnLocalize() {
    txtVersion->SetText(Format(STR::To("TXT_SYS_VERSION"), ApplicationVersion()));
    txtPlayerID->SetText(PlayerIdText());
    // The key is made from a fixed prefix and the language's name, so each language offered needs
    // a text under such a key.
    txtLanguage->SetText(STR::To("TXT_SYS_LANGUAGE_", KroString::NameOf(KroString::_Localize())));
}

void PanelLobbySetting::ShowAccount() {
    txtPlayerID->SetText(PlayerIdText());
    // The test goes by the order of the enum: types up to and including GUEST get the link button.
    // Where a new type is placed there decides whether it sees the button.
    btnSocialLogin->SetActive(GameManager::ACCOUNT::AccountType() <= GameManager::eAccountType::GUEST);
}

void PanelLobbySetting::OnClickFrame30(bool on) {
    // The toggle also reports being switched off. Going from 30 to 60, the "off" here is ignored
    // and the "on" of the other toggle makes the choice.
    if (on) FrameRate::Choose(FrameRate::kSlow);
}

void PanelLobbySetting::OnClickFrame60(bool on) {
    if (on) FrameRate::Choose(FrameRate::kFast);
}

void PanelLobbySetting::OnClickLinkSocial() {
    // Sets the flag and tests its old value in one step. The first tap finds false and goes on; a
    // second tap before the reply finds true and stops. OnResultLink must clear the flag, or
    // linking would stay blocked.
    if (std::exchange(m_isProcessLink, true)) return;
    // The reply may arrive after the panel is gone, so the handler tests its reference before
    // using it.
    Request::Link([panel = Ref<PanelLobbySetting>(this)](bool isSuccess, const std::string& msg) {
        if (panel) panel->OnResultLink(isSuccess, msg);
    });
}

void PanelLobbySetting::OnResultLink(bool isSuccess, const std::string& msg) {
    m_isProcessLink = false;
    // Redrawn on failure too; after a successful link the player text and the link button follow
    // the new account type.
    ShowAccount();
    const std::string news = isSuccess ? STR::To("TXT_LOGIN_SUCCESS") : msg;
    // A failure without a message is passed over silently, while success shows its own text.
    if (!news.empty()) UIPopupMessage::ShowOK(STR::To("TXT_SCENE_TITLE_NOTICE"), news);
}

std::string PanelLobbySetting::SupportUrl() {
    const std::string body =
        Format("Please write your inquiry here.\n\n\n\n________Device Model : {0}\n\nDevice OS : {1}\n\n________",
               Device::Current().model, Device::Current().operatingSystem);
    // Spaces and line breaks cannot stand as they are in a mailto link, so the subject and the
    // finished body are escaped. The body is escaped after the device details are filled in, so
    // those are covered as well.
    return Format("mailto:{0}?subject={1}&body={2}", Settings::Get("support.address"),
                  services::Web::EscapeURL("Bug reports / other inquiries"), services::Web::EscapeURL(body));
}

} // namespace game
