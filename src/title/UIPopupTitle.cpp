/*
 * Runs the launch as a chain of coroutines: coStartUp loads the tables and waits for consent, and
 * coEnter waits for the login, fetches the account and loads the lobby. Taps and login replies
 * arrive outside that chain, which goes on only when it sees the flags in NetworkBase change. A
 * failure stops all tasks and ends in a notice that quits. A busy server also stops them, but then
 * clears the flags and enters the chain again at the login, with the account kind used before.
 */
#include "title/UIPopupTitle.h"

#include "account/GameManager.h"
#include "account/PointOfChurn.h"
#include "app/BuildAssets.h"
#include "app/FrameRate.h"
#include "app/GameSetting.h"
#include "app/NetworkBase.h"
#include "app/SaveGuard.h"
#include "app/ServiceManager.h"
#include "app/audio/Sound.h"
#include "app/navigation/SceneLoadManager.h"
#include "app/popups/UIPopupMessage.h"
#include "data/TableManager.h"
#include "data/text/STR.h"
#include "engine/content/Register.h"
#include "engine/core/Engine.h"
#include "engine/platform/Device.h"
#include "engine/platform/Version.h"
#include "engine/render/Screen.h"
#include "engine/store/Store.h"
#include "engine/text/Format.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Slider.h"
#include "online/AnalyticsManager.h"
#include "online/LoopRequest.h"
#include "online/Request.h"
#include "online/SyncedRecords.h"
#include "online/ads/SDKManager.h"
#include "services/Services.h"
#include "services/backend/BackendClient.h"
#include "services/backend/Protocol.h"
#include "services/signin/SignIn.h"
#include "title/UIPopupGDPR.h"
#include "title/UIPopupGDPR_v2.h"
#include "title/UIPopupSocialLogin.h"

namespace game {

using GameManager::eAccountType;

namespace {

constexpr int kHighQualityMegabytes = 3000;
// Counts for each awaited flag and not for the whole fetch: the three waits of coFetchAccount may
// take about 45 seconds together.
constexpr double kReplySeconds = 15;

// A step per frame and not per second, so the bar's speed follows the frame rate: 0.1 to 0.7 takes
// about 20 frames.
constexpr float kProgressPerFrame = 0.03f;
constexpr float kAtTap = 0.1f, kAtLogin = 0.7f, kAtResources = 0.8f;
constexpr float kVerdictSeconds = 0.2f, kResourceSeconds = 0.5f;
/// Between the logins that a busy backend turns away.
constexpr float kBusySeconds = 5;

constexpr int kSignInRefused = std::numeric_limits<int>::max(), kAccountBanned = 1002;

void Quit() {
    Engine::Current().Quit();
}

} // namespace

REGISTER(UIPopupTitle, goSplash, goTapToEnter, goLoading, titleImages, txtProgress, txtStatus, txtVersion,
         sliderProgress, btnTitle, buildAssets, msgBox, popupConsent, popupLogin, OnSplashOff, OnFinishedLogo);

void UIPopupTitle::OnWake() {
    Log::SetEnabled(false);
}

void UIPopupTitle::OnStart() {
    services::Services::Get().signIn->Configure();
    // The first argument is ignored: the code alone decides between trying again and giving up.
    Request::Failed().Add(
        this, [this](std::string_view, int code) { code == Request::kServerBusy ? WaitWhileBusy() : Fail(code); });
    SaveGuard::Unshown().Add(this,
                             [this](const std::string&) { SaveGuard::ShowOn(msgBox, STR::TXT_SCENE_TITLE_NOTICE()); });
    txtVersion->SetText(Format(STR::To("TXT_SYS_VERSION"), ApplicationVersion()));
    txtStatus->SetActive(false);
    for (const Ref<Object> image : titleImages) image->SetActive(false);
    // Both must hold: a device with 2999 MB gets low quality even when the setting is high.
    const bool isHigh = Device::Current().memoryMegabytes >= kHighQualityMegabytes &&
                        GameSetting::Inst().Graphic() == GameSetting::kHigh;
    Screen::SetQuality(isHigh ? Quality::High : Quality::Low);
    FrameRate::Restore();
    SetProgress(0);
    goSplash->SetActive(true);
}

void UIPopupTitle::OnSplashOff() {
    goSplash->SetActive(false);
    StartTask(coStartUp());
}

void UIPopupTitle::OnFinishedLogo() {
    for (const Ref<Object> image : titleImages) image->SetActive(true);
}

void UIPopupTitle::SetProgress(float progress) {
    m_progress = progress;
    // The label shows whole percent, so 0.7 reads 70%, while the slider takes the fraction itself.
    txtProgress->SetText(ToText(progress * 100, "F0") + "%");
    sliderProgress->SetValue(progress);
}

Task UIPopupTitle::coStartUp() {
    TableManager::Load();
    // Ends the frame, so that loading the tables and starting the music do not fall in the same
    // one.
    co_await Wait::EndOfFrame();
    GameManager::PlayBGM("Bgm_lobby");
    co_await Wait::EndOfFrame();

    if (!UIPopupGDPR::IsAgreed()) popupConsent->Show();
    while (popupConsent->IsShow()) co_await Wait::Frame();
    // The popup can also close without consent, so the answer is asked for again.
    if (!UIPopupGDPR::IsAgreed()) co_return Quit();

    goTapToEnter->SetActive(true);
    SetProgress(kAtTap);
    // After a change of account, the flags still tell of the one before.
    NetworkBase::Get() = {};
    // Enabled only after the flags are cleared: the flag of a login finished before that would be
    // lost, and coEnter would wait for it forever.
    btnTitle->SetActive(true);
    btnTitle->clicked.Add(this, &UIPopupTitle::OnTap);
    co_await coEnter();
}

// The wait for the login has no time limit, because it includes the time until the player taps.
// After a busy server this runs again from the top; the bar keeps its place, since coRaiseProgress
// does nothing for a target already reached.
Task UIPopupTitle::coEnter() {
    while (!NetworkBase::Get().isLoginProcessEnd) co_await Wait::Frame();

    co_await coRaiseProgress(kAtLogin);
    co_await coFetchAccount();
    AnalyticsManager::Initialize();
    SDKManager::Initialize();

    co_await coRaiseProgress(kAtResources);
    txtStatus->SetText(STR::TXT_SCENE_TITLE_RESOURCE_LOAD());
    co_await Wait::Seconds(kResourceSeconds);
    co_await coRaiseProgress(1);
    txtStatus->SetText(STR::TXT_SCENE_TITLE_COMPLETE());
    GameManager::AddPointOfChurnAction("LOGIN");
    SceneLoadManager::Instance().LoadSceneAsync(GameManager::SCENE_LOBBY, SceneMode::Single);
}

// Sends one request at a time, each after the flag of the one before. The version's verdict is
// acted on only once the user data has arrived too.
Task UIPopupTitle::coFetchAccount() {
    Request::ServerTime();
    co_await coAwait(&NetworkBase::isGetServerTime);
    Request::VersionCheck();
    txtStatus->SetText(STR::TXT_SCENE_TITLE_VERSION());
    co_await coAwait(&NetworkBase::isVerCheck);
    Request::GetUserAllData();
    txtStatus->SetText(STR::TXT_SCENE_TITLE_USERDATA());
    co_await coAwait(&NetworkBase::isUserData);

    if (!NetworkBase::Get().isVerSame) {
        msgBox->SetYN(STR::TXT_SCENE_TITLE_NOTICE(), STR::TXT_SCENE_TITLE_VERSION_UPDATE(), UpdateApplication);
        // This call returns, so control still reaches the wait below. The chain counts on not
        // being resumed from there, or it would go on to the lobby behind the prompt.
        StopAllTasks();
    } else {
        txtStatus->SetText(STR::TXT_SCENE_TITLE_VERSION_CHECK_COMPLETE());
    }
    co_await Wait::Seconds(kVerdictSeconds);
}

Task UIPopupTitle::coAwait(bool NetworkBase::* flag) {
    for (const double until = Time::Real() + kReplySeconds; !(NetworkBase::Get().*flag);) {
        // Fail returns here after stopping all tasks, and the wait that follows is where this one
        // ends.
        if (Time::Real() > until) Fail(STR::TXT_SCENE_NETWORK_FAILED());
        co_await Wait::Frame();
    }
    co_await Wait::EndOfFrame();
}

Task UIPopupTitle::coRaiseProgress(float to) {
    while (m_progress < to) {
        // The clamp makes the last step land on the target: 0.98 would become 1.01, shown as 101%,
        // but stops at 1.
        SetProgress(std::min(m_progress + kProgressPerFrame, to));
        co_await Wait::Frame();
    }
}

// A known account logs in at once with its own type. Only an empty ID brings up the choice.
void UIPopupTitle::OnTap() {
    if (!GameManager::ACCOUNT::AccountID().empty()) return OnSelectLoginType(GameManager::ACCOUNT::AccountType());
    popupLogin->Set(msgBox, [this](eAccountType kind) { OnSelectLoginType(kind); });
}

void UIPopupTitle::OnSelectLoginType(eAccountType kind) {
    txtStatus->SetText(STR::TXT_SCENE_TITLE_NEWTORK());
    txtStatus->SetActive(true);
    goTapToEnter->SetActive(false);
    // Keeps a second tap from starting another login while this one is under way.
    btnTitle->SetActive(false);
    goLoading->SetActive(true);
    GameManager::PlayButton();
    LogIn(kind);
}

void UIPopupTitle::LogIn(eAccountType kind) {
    // Kept for coEnterWhenLessBusy, which logs in again without asking the player.
    m_loginKind = kind;
    // The reply may come after the title is gone, so the callback holds a Ref and checks it before
    // use.
    const auto done = [self = Ref(this)](bool success, int code) {
        if (self) self->CBLogin(success, code);
    };
    // Relies on the order of the enum: kinds above GUEST sign in, and the rest log in as a guest.
    kind > eAccountType::GUEST ? Request::Login(done) : Request::LoginGuest(done);
}

void UIPopupTitle::CBLogin(bool success, int code) {
    goTapToEnter->SetActive(false);
    // Success changes only the text. coEnter goes on by itself when it sees isLoginProcessEnd.
    if (success) return txtStatus->SetText(STR::TXT_SCENE_NETWORK_SUCCESS());
    if (code == Request::kServerBusy) return WaitWhileBusy();
    Fail(code);
}

void UIPopupTitle::WaitWhileBusy() {
    // The old chain must stop first, or two would run side by side and both load the lobby. A
    // second busy reply during the pause also drops that pause and starts a new one.
    StopAllTasks();
    txtStatus->SetText(STR::TXT_SCENE_SERVER_BUSY());
    // The title starts over from its login: what is on its way is dropped, and nothing else tries to connect.
    LoopRequest::Active(false);
    services::Services::Get().backend->Logout();
    // Otherwise coEnter could find the earlier login's flag still set and go on before the new
    // reply.
    NetworkBase::Get() = {};
    StartTask(coEnterWhenLessBusy());
}

Task UIPopupTitle::coEnterWhenLessBusy() {
    co_await Wait::Seconds(kBusySeconds);
    LogIn(m_loginKind);
    co_await coEnter();
}

// Turns a code into text for the overload below, except kAccountBanned, which gets its own notice
// without a reason or a look at the disk.
void UIPopupTitle::Fail(int code) {
    if (code == kSignInRefused) return Fail("Google Login Failure");
    if (code != kAccountBanned) return Fail(std::string(services::ErrorName(code)));
    txtStatus->SetActive(false);
    StopAllTasks();
    msgBox->SetOK(STR::TXT_SCENE_TITLE_NOTICE(), STR::TXT_LOGIN_BANNED(), Quit);
}

void UIPopupTitle::Fail(const std::string& reason) {
    // Comes before any notice, so that the chain cannot reach the lobby behind it.
    StopAllTasks();
    // The backend inside the game keeps its files beside the save: a disk that takes no writes fails them both, and
    // the network is not to blame.
    if (!Store::CanSave()) {
        txtStatus->SetActive(false);
        return SaveGuard::ShowOn(msgBox, STR::TXT_SCENE_TITLE_NOTICE(), Quit);
    }
    txtStatus->SetText(STR::TXT_SCENE_NETWORK_FAILED());
    msgBox->SetOK(STR::TXT_SCENE_TITLE_NOTICE(), Format("{0} ({1})", STR::TXT_SCENE_NETWORK_FAILED(), reason), Quit);
}

void UIPopupTitle::UpdateApplication(bool update) {
    ServiceManager::OpenStoreURL(update);
    Quit();
}

namespace {

constexpr std::string_view kVersionKey = "GAME_VERSION_NEW";
// The constant exists for the effect of its initializer, which names the key at program start.
const bool kVersionNamed = NameDeviceOnly({std::string(kVersionKey), "the version that last started here"});

} // namespace

void UIPopupTitle::CheckVersion() {
    if (!buildAssets->DATA_RESET || !buildAssets->DEBUG_BUILD ||
        Store::GetString(kVersionKey) == buildAssets->GAME_VERSION())
        return;
    GameManager::WipeAccount();
    // Written after the wipe: if that is cut short, the next check still finds a different version
    // and wipes again.
    Store::SetString(kVersionKey, buildAssets->GAME_VERSION());
}

} // namespace game
