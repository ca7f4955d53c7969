/*
 * Serves one rewarded ad at a time and hands the request to SDKManager::AdFallback when none is
 * loaded or showing fails. The caller's callback waits in m_pending while the ad runs: onEarned
 * only sets isRewarded, and onClosed pays out if it is set, then loads a fresh ad. An ad closed
 * unearned leaves the callback uncalled.
 */
#include "online/ads/RewardedAdService.h"

#include "account/Account.h"
#include "engine/content/Register.h"
#include "engine/platform/Settings.h"
#include "services/Services.h"

namespace game {
namespace {

services::AdNetwork& Network() {
    return *services::Services::Get().ads;
}

std::shared_ptr<services::Banner> LoadBanner(AdPosition position) {
    const auto banner = Network().CreateBanner(Settings::Get("ads.bannerUnit"), position);
    // Captures a plain reference: a shared pointer held by the banner's own event would keep the
    // banner alive for good.
    banner->events.onLoaded = [&loaded = *banner] {
        Log::Info(fmt::format("A banner has loaded, {} high and {} wide.", loaded.Size().y, loaded.Size().x));
    };
    banner->events.onFailedToLoad = [](std::string message) { Log::Info("A banner failed to load: " + message); };
    banner->events.onLeavingApplication = [] { Log::Info("A banner leads out of the game."); };
    banner->Load();
    return banner;
}

} // namespace

REGISTER(RewardedAdService);

void RewardedAdService::Initialize() {
    Network().Initialize({}, {});
    LoadNextAd();
}

void RewardedAdService::UserChoseToWatchAd(Callback<bool> callback, eADsType reason) {
    Log::Info(fmt::format("UserChoseToWatchAd : {}", EnumNames(reason)[static_cast<size_t>(reason)]));
    if (!m_ad || !m_ad->IsLoaded()) {
        SDKManager::AdFallback::ShowReward(std::move(callback));
        return;
    }
    m_pending = std::move(callback);
    m_ad->Show();
}

void RewardedAdService::ShowBanner(AdPosition position, bool isShow) {
    if (GameManager::ACCOUNT::ADS() == 1) return;
    // A reference, so that a banner made below lands in the member itself.
    std::shared_ptr<services::Banner>& banner = position == AdPosition::Top ? m_topBanner : m_bottomBanner;
    if (banner) {
        banner->SetVisible(isShow);
    } else if (isShow) {
        banner = LoadBanner(position);
    }
}

void RewardedAdService::LoadNextAd() {
    isRewarded = false;
    m_ad = Network().CreateRewarded(Settings::Get("ads.rewardedUnit"));
    m_ad->events.onEarned = [] { Instance().isRewarded = true; };
    m_ad->events.onClosed = [] { Instance().OnClosed(); };
    m_ad->events.onFailedToShow = [](std::string) {
        SDKManager::AdFallback::ShowReward(std::exchange(Instance().m_pending, {}));
    };
    m_ad->Load();
}

void RewardedAdService::OnClosed() {
    // This comes before LoadNextAd, which sets isRewarded back to false.
    if (isRewarded) StartTask(coReward());
    LoadNextAd();
}

Task RewardedAdService::coReward() {
    co_await Wait::EndOfFrame();
    // The member is emptied before the call, so a callback that asks for another ad can store its
    // own there.
    std::exchange(m_pending, {})(true);
}

} // namespace game
