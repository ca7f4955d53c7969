#pragma once

#include <memory>
#include <string>

#include "engine/core/Callback.h"
#include "engine/math/Vec2.h"

namespace services {

/// What happens to an ad. Any of these may be left empty, and a handler may let go of the ad.
struct AdEvents {
    engine::Callback<> onLoaded, onOpened, onEarned, onClosed, onLeavingApplication;
    /// With the provider's message.
    engine::Callback<std::string> onFailedToLoad, onFailedToShow;
};

/// An ad that covers the game. Each showing needs a `Load` of its own.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;

    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;

    AdEvents events;
};

enum class AdPosition { Top, Bottom };

/// A strip as wide as the screen. It appears when it has loaded.
class Banner {
public:
    virtual ~Banner() = default;

    virtual void Load() = 0;
    virtual void SetVisible(bool visible) = 0;
    /// In pixels.
    virtual engine::Vec2 Size() const = 0;

    AdEvents events;
};

/// A provider of ads. A `unit` names a place for ads in the provider's books.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    /// `key` is empty for a provider that needs none.
    virtual void Initialize(const std::string& key, engine::Callback<> onReady) = 0;
    virtual std::shared_ptr<FullScreenAd> CreateRewarded(const std::string& unit) = 0;
    virtual std::shared_ptr<FullScreenAd> CreateInterstitial(const std::string& unit,
                                                             const std::string& testDevice) = 0;
    virtual std::shared_ptr<Banner> CreateBanner(const std::string& unit, AdPosition position) = 0;
};

} // namespace services
