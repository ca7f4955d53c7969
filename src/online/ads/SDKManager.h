#pragma once

#include "app/Singleton.h"

namespace game {

/// What an ad is watched for.
enum class eADsType {
    SHOP_COIN,
    SHOP_BOX,
    SHOP_RESET,
    DRON,
    PLAY_ENERGY,
    PLAY_RESET_ABILITY,
    PLAY_ADD_ABILITY,
    PLAY_ADD_REWARD,
    PLAY_REVIVE,
    UNKNOWN
};

constexpr auto EnumNames(eADsType) {
    return std::to_array<std::string_view>({"SHOP_COIN", "SHOP_BOX", "SHOP_RESET", "DRON", "PLAY_ENERGY",
                                            "PLAY_RESET_ABILITY", "PLAY_ADD_ABILITY", "PLAY_ADD_REWARD", "PLAY_REVIVE",
                                            "UNKNOWN"});
}

/// Starts the ad services and the push platform, and is the one gate to every bonus that an ad pays for.
class SDKManager final : public Singleton<SDKManager> {
    COMPONENT(SDKManager, Singleton<SDKManager>);

public:
    /// Does nothing the second time.
    static void Initialize();

    /// `callback` gets true if the bonus is earned (at once, if ads are removed), and false if there is no ad to show.
    /// It is never called for an ad that the player closes early. It may be called much later: let it hold `Ref`s.
    static void AdsEvent(Callback<bool> callback, eADsType reason);

    struct AdFallback {
        /// For when the first service has no ad. Offline it tells the player so, and lets game time run again.
        static void ShowReward(Callback<bool> callback);
    };

    static bool IsPushAvailable() { return Instance().m_pushAvailable; }

private:
    void StartPushPlatform();

    bool isInitialize = false;
    bool m_pushAvailable = false;
};

} // namespace game
