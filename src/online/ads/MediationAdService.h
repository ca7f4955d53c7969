#pragma once

#include "app/Singleton.h"
#include "services/ads/AdNetwork.h"

namespace game {

/// The ad service that steps in when the first has no ad. It goes on trying to load one, ever more rarely.
class MediationAdService final : public Singleton<MediationAdService> {
    COMPONENT(MediationAdService, Singleton<MediationAdService>);

public:
    void Initialize();
    /// Answers false at once if no ad is ready.
    void ShowRewardedAd(Callback<bool> callback);

private:
    void OnNetworkReady();
    void RetryLater();

    std::shared_ptr<services::FullScreenAd> m_ad;
    /// Loads that have failed in a row.
    int m_failures = 0;
    bool isInit = false;
    Callback<bool> m_pending;
};

} // namespace game
