/*
 * Keeps one rewarded ad object, which its own events load again after a close, a failed show or,
 * with a growing wait, a failed load. Until the network reports ready there is no ad, and a
 * request gets false.
 */
#include "online/ads/MediationAdService.h"

#include "engine/content/Register.h"
#include "engine/platform/Settings.h"
#include "services/Services.h"

namespace game {
namespace {

/// The wait between two tries doubles this many times, to 64 seconds.
constexpr int kMostDoublings = 6;

} // namespace

REGISTER(MediationAdService);

void MediationAdService::Initialize() {
    services::Services::Get().mediation->Initialize(Settings::Get("ads.mediationKey"),
                                                    [] { Instance().OnNetworkReady(); });
}

void MediationAdService::ShowRewardedAd(Callback<bool> callback) {
    if (m_ad && m_ad->IsLoaded()) {
        m_pending = std::move(callback);
        m_ad->Show();
    } else {
        m_pending = {};
        callback(false);
    }
}

void MediationAdService::OnNetworkReady() {
    // A repeated ready report must not replace the ad.
    if (std::exchange(isInit, true)) return;
    m_ad = services::Services::Get().mediation->CreateRewarded(Settings::Get("ads.mediationUnit"));
    m_ad->events.onLoaded = [] { Instance().m_failures = 0; };
    m_ad->events.onFailedToLoad = [](std::string) { Instance().RetryLater(); };
    m_ad->events.onFailedToShow = [](std::string) { Instance().m_ad->Load(); };
    m_ad->events.onClosed = [] { Instance().m_ad->Load(); };
    m_ad->events.onEarned = [] { Instance().m_pending(true); };
    m_ad->Load();
}

void MediationAdService::RetryLater() {
    // The count rises before the shift, so the waits are 2, 4, 8, 16, 32 and 64 seconds, then stay
    // at 64 until a load succeeds and resets it.
    const int seconds = 1 << std::min(++m_failures, kMostDoublings);
    CallAfter(static_cast<float>(seconds), [this] { m_ad->Load(); });
}

} // namespace game
