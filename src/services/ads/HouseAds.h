#pragma once

#include "services/ads/AdNetwork.h"

namespace services {

/// Stands in for an ad provider: its full-screen ads are an `AdCard`, and its banners draw nothing.
class HouseAds final : public AdNetwork {
public:
    enum class Failure { None, ToLoad, ToShow };

    void Initialize(const std::string& key, engine::Callback<> onReady) override;
    std::shared_ptr<FullScreenAd> CreateRewarded(const std::string& unit) override;
    std::shared_ptr<FullScreenAd> CreateInterstitial(const std::string& unit, const std::string& testDevice) override;
    std::shared_ptr<Banner> CreateBanner(const std::string& unit, AdPosition position) override;

    /// For tests. It holds for the ads that are loaded already, too.
    Failure failure = Failure::None;
};

} // namespace services
