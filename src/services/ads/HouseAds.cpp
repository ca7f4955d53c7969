/*
 * Plays the part of an ad provider by queuing its events with `Services::Answer`, so callers meet
 * the same delay as with a real one. Each queued answer, and the open card, holds a shared pointer
 * to its ad, which therefore outlives a caller that lets go of it. The ads refer back to their
 * `HouseAds` for the current `failure`, so it must outlive them.
 */
#include "services/ads/HouseAds.h"

#include "services/Services.h"
#include "services/ads/AdCard.h"

namespace services {

using namespace engine;

namespace {

class CardAd final : public FullScreenAd, public std::enable_shared_from_this<CardAd> {
public:
    CardAd(const HouseAds& network, bool rewards) : m_network(network), m_rewards(rewards) {}

    void Load() override {
        Services::Get().Answer([self = shared_from_this()] { self->FinishLoading(); });
    }

    bool IsLoaded() const override { return m_loaded && m_network.failure != HouseAds::Failure::ToLoad; }

    void Show() override {
        // The exchange comes first, so every attempt uses up the load, even one that fails with
        // `ToShow`.
        if (!std::exchange(m_loaded, false) || m_network.failure == HouseAds::Failure::ToShow) {
            Services::Get().Answer([self = shared_from_this()] { self->events.onFailedToShow("The ad is broken."); });
            return;
        }
        AdCard::Open([self = shared_from_this()](bool watched) { self->Close(watched); });
        Services::Get().Answer([self = shared_from_this()] { self->events.onOpened(); });
    }

private:
    void FinishLoading() {
        // Decided when the answer is delivered: a `failure` set after `Load` was called still
        // counts.
        m_loaded = m_network.failure != HouseAds::Failure::ToLoad;
        if (m_loaded) {
            events.onLoaded();
        } else {
            events.onFailedToLoad("There is no ad.");
        }
    }

    void Close(bool watched) {
        // The reward is told before the closing, so an `onClosed` handler already knows of it.
        if (watched && m_rewards) events.onEarned();
        events.onClosed();
    }

    const HouseAds& m_network;
    bool m_rewards;
    bool m_loaded = false;
};

class BlankBanner final : public Banner, public std::enable_shared_from_this<BlankBanner> {
public:
    void Load() override {
        Services::Get().Answer([self = shared_from_this()] { self->events.onLoaded(); });
    }
    void SetVisible(bool) override {}
    Vec2 Size() const override { return {}; }
};

} // namespace

void HouseAds::Initialize(const std::string&, Callback<> onReady) {
    Services::Get().Answer(onReady);
}

std::shared_ptr<FullScreenAd> HouseAds::CreateRewarded(const std::string&) {
    return std::make_shared<CardAd>(*this, true);
}

std::shared_ptr<FullScreenAd> HouseAds::CreateInterstitial(const std::string&, const std::string&) {
    return std::make_shared<CardAd>(*this, false);
}

std::shared_ptr<Banner> HouseAds::CreateBanner(const std::string&, AdPosition) {
    return std::make_shared<BlankBanner>();
}

} // namespace services
