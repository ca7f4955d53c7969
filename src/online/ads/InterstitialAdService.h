#pragma once

#include "app/Singleton.h"
#include "services/ads/AdNetwork.h"

namespace game {

/// Keeps a test ad ready that covers the screen and pays nothing. The game itself never shows it.
class InterstitialAdService final : public Singleton<InterstitialAdService> {
    COMPONENT(InterstitialAdService, Singleton<InterstitialAdService>);

public:
    void Initialize();
    /// True shows the ad, if it has loaded.
    void ToggleAd(bool show);
    void DestroyAd() { m_ad.reset(); }

private:
    std::shared_ptr<services::FullScreenAd> m_ad;
};

} // namespace game
