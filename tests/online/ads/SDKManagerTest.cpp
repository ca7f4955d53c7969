/*
 * Checks what a player who asks for a rewarded ad is answered when the first ad network works,
 * fails to load or fails to show, and when the fallback network does. Start gives both networks
 * their failure and initializes SDKManager; AskForAd then adds each answer to m_answers, and the
 * tests let time pass in between.
 */
#include "online/ads/SDKManager.h"

#include "account/Account.h"
#include "services/Services.h"
#include "services/ads/AdCard.h"
#include "services/ads/HouseAds.h"
#include "support/AccountTest.h"

namespace game {
namespace {

using namespace services;
using Failure = HouseAds::Failure;
using testing::ElementsAre;

class SDKManagerTest : public AccountTest {
protected:
    void Start(Failure first, Failure fallback) {
        Log::SetEnabled(false);
        GoOnline();
        // Set before Initialize, so that loading meets the failures from its first try.
        Fail(*Services::Get().ads, first);
        Fail(*Services::Get().mediation, fallback);
        SDKManager::Initialize();
        RunFrames(2);
    }
    void AskForAd() {
        SDKManager::AdsEvent([this](bool earned) { m_answers.push_back(earned); }, eADsType::SHOP_COIN);
    }
    // The cast to a reference throws if the service is not a HouseAds.
    static void Fail(AdNetwork& network, Failure failure) { dynamic_cast<HouseAds&>(network).failure = failure; }

    std::vector<int> m_answers;
};

// Closing the ad after 2.8 s gives no answer at all, rather than a false one. Both ads run at time
// scale 0, so their countdown does not depend on game time.
TEST_F(SDKManagerTest, OnlyAnAdThatIsSatOutPays) {
    Start(Failure::None, Failure::ToLoad);
    Time::SetScale(0);
    AskForAd();
    RunSeconds(2.8);
    FindComponent<AdCard>()->CloseEarly();
    RunSeconds(5);
    EXPECT_THAT(m_answers, ElementsAre());

    AskForAd();
    RunSeconds(5);
    EXPECT_THAT(m_answers, ElementsAre(true));
    EXPECT_FALSE(FindComponent<AdCard>());
}

// Start is not called and no frame runs: the answer comes within the request itself.
TEST_F(SDKManagerTest, WithAdsRemovedTheBonusComesAtOnce) {
    GameManager::ACCOUNT::SetADS(1);
    AskForAd();
    EXPECT_THAT(m_answers, ElementsAre(true));
}

TEST_F(SDKManagerTest, TheFallbackStepsInForAMissingOrBrokenAd) {
    struct Case {
        Failure first, fallback;
        bool earned;
    };
    for (const Case& each : {Case{Failure::ToLoad, Failure::None, true}, Case{Failure::ToShow, Failure::None, true},
                             Case{Failure::ToLoad, Failure::ToLoad, false}}) {
        Restart();
        Start(each.first, each.fallback);
        AskForAd();
        RunSeconds(4);
        // Taking the answers out leaves the list empty for the next case. When both networks fail,
        // the player still gets an answer, a false one.
        EXPECT_THAT(std::exchange(m_answers, {}), ElementsAre(each.earned));
    }
}

// The fallback would work, but it is not used offline. The answer comes within the request, and
// the time scale goes from 0 back to 1.
TEST_F(SDKManagerTest, OfflineThereIsNoFallbackAndTimeRunsAgain) {
    Start(Failure::ToLoad, Failure::None);
    GoOffline();
    Time::SetScale(0);
    AskForAd();
    EXPECT_THAT(m_answers, ElementsAre(false));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(SDKManagerTest, TheFallbackTriesAgainEverMoreRarely) {
    // Its tries come 2, 6, 14, 30, 62, 126 and 190 seconds in.
    m_frameSeconds = 0.1;
    Start(Failure::ToLoad, Failure::ToLoad);
    RunSeconds(130);
    // The try at 126 s has failed by now and the next is due at 190 s, as the wait doubles from 4
    // s up to 64 s. The request at about 188 s is therefore still refused, and the one at about
    // 194 s finds an ad.
    Fail(*Services::Get().mediation, Failure::None);
    RunSeconds(58);
    AskForAd();
    RunSeconds(6);
    AskForAd();
    RunSeconds(4);
    EXPECT_THAT(m_answers, ElementsAre(false, true));
}

} // namespace
} // namespace game
