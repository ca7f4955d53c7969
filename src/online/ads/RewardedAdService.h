#pragma once

#include "online/ads/SDKManager.h"
#include "services/ads/AdNetwork.h"

namespace game {

using services::AdPosition;

/// The first ad service: it keeps one rewarded ad loaded, and shows the banners.
class RewardedAdService final : public Singleton<RewardedAdService> {
    COMPONENT(RewardedAdService, Singleton<RewardedAdService>);

public:
    void Initialize();
    /// Takes the place of a callback that is still waiting.
    void UserChoseToWatchAd(Callback<bool> callback, eADsType reason);
    /// Does nothing once ads are removed.
    void ShowBanner(AdPosition position, bool isShow);

private:
    void LoadNextAd();
    void OnClosed();
    Task coReward();

    std::shared_ptr<services::FullScreenAd> m_ad;
    /// Whether the present ad has been sat out.
    bool isRewarded = false;
    Callback<bool> m_pending;
    /// Each is made when it is first shown.
    std::shared_ptr<services::Banner> m_topBanner, m_bottomBanner;
};

} // namespace game
