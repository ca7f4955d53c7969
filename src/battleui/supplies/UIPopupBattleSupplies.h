#pragma once

#include "app/popups/UIPopupBase.h"

namespace engine {
class Button;
} // namespace engine

namespace game {

class UIOfferSlot;
struct Data_Stage_RewardRow;

/// Shows the rewards that the drone drops after a strong monster, and offers one more for an ad. The rewards are
/// already in the run's record.
class UIPopupBattleSupplies final : public UIPopupBase {
    COMPONENT(UIPopupBattleSupplies, UIPopupBase);

public:
    struct Params : IParams {
        /// The floor was cleared without a hit, which earns `rowNoMiss` if there is one.
        bool isNomiss = false;
        const Data_Stage_RewardRow* rowNoMiss = nullptr;
        std::vector<const Data_Stage_RewardRow*> rowRewardList;
    };

    /// The layout calls it when the buttons have come in.
    void OnCompleteButtonTween();

protected:
    void OnStart() override;
    void OnShow(const IParams* p) override;
    void OnHide() override;

private:
    void ShowRewards(const Params& params);
    void WatchAd();
    void GrantAdReward();

    /// `btnExit` is all of the screen, once the ad's reward has come.
    Ref<Button> btnExit, btnClose, btnAds;
    std::vector<Ref<UIOfferSlot>> rewardItemList;
    Ref<Object> goRandom, goPerfectAni, txtPerfect, goAdsButton, txtLocTabExit;
};

} // namespace game
