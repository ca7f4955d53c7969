/*
 * Creates one full-screen ad from the test unit in the settings, logs its events, and shows it on
 * request once it has loaded.
 */
#include "online/ads/InterstitialAdService.h"

#include "engine/content/Register.h"
#include "engine/platform/Settings.h"
#include "services/Services.h"

namespace game {

REGISTER(InterstitialAdService);

void InterstitialAdService::Initialize() {
    m_ad = services::Services::Get().ads->CreateInterstitial(Settings::Get("ads.interstitialTestUnit"),
                                                             Settings::Get("ads.testDevice"));
    // The handlers are set before Load, so that even an immediate outcome is logged.
    m_ad->events.onLoaded = [] { Log::Info("The interstitial has loaded."); };
    m_ad->events.onFailedToLoad = [](std::string message) { Log::Info("The interstitial failed to load: " + message); };
    m_ad->events.onOpened = [] { Log::Info("The interstitial has opened."); };
    m_ad->events.onClosed = [] { Log::Info("The interstitial has closed."); };
    m_ad->events.onLeavingApplication = [] { Log::Info("The interstitial leads out of the game."); };
    m_ad->Load();
}

void InterstitialAdService::ToggleAd(bool show) {
    // False does not hide an ad that is on screen; it does nothing.
    if (show && m_ad && m_ad->IsLoaded()) m_ad->Show();
}

} // namespace game
