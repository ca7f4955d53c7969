/*
 * Presents the rewards of a fight in three places and keeps a fourth for the reward of an ad.
 * Showing locks the buttons until the layout reports the end of their tween, which frees the close
 * and ad buttons. A watched ad swaps the ad button for the exit button and its caption, fills the
 * fourth place and counts the ad on the device.
 */
#include "battleui/supplies/UIPopupBattleSupplies.h"

#include "account/JSONDate.h"
#include "app/EngineExtensions.h"
#include "app/ServiceManager.h"
#include "app/audio/Sound.h"
#include "app/popups/Refusals.h"
#include "battle/BattleManager.h"
#include "battle/BattleRewards.h"
#include "battleui/supplies/UIOfferSlot.h"
#include "data/TableManager.h"
#include "engine/content/Register.h"
#include "engine/json/Serialize.h"
#include "engine/store/Store.h"
#include "engine/ui/widgets/Button.h"
#include "online/AnalyticsManager.h"
#include "online/SyncedRecords.h"
#include "online/ads/RewardedAdService.h"
#include "online/ads/SDKManager.h"
#include "units/player/abilities/AbilityManager.h"

namespace game {
namespace {

// Places in the reward list. Those below the ad's place show the rewards of the fight, so the
// layout must supply at least four slots.
constexpr size_t INDEX_PEFECT = 2, INDEX_ADS = 3;
constexpr int kItemReward = 1, kAbilityReward = 2;

/// How often the ad was watched. Nothing depends on it.
struct AdRecord {
    int refreshCount = 0;
    JSONDate dateReset;
    FIELDS(refreshCount, dateReset)
};

constexpr std::string_view kKey = "UIPopupBattleSupplies_Ads";
// Initialised for its side effect: the key is registered before any popup can count an ad.
const bool kNamed =
    NameDeviceOnly({std::string(kKey), "a count of the ads watched here for supplies, which nothing reads"});

// The date is set when the count leaves 0, to a day from then, and later ads keep it. The count
// stops at the cap: after 4 comes 5, and then 5 again.
void CountAd() {
    constexpr int kMostCounted = 5;
    // A missing or unreadable record starts again from 0.
    AdRecord record = FromJson<AdRecord>(Store::GetString(kKey)).value_or(AdRecord());
    if (record.refreshCount == 0) record.dateReset.SetDateTime(ServiceManager::TIME() + Span::FromDays(1));
    record.refreshCount = std::min(record.refreshCount + 1, kMostCounted);
    Store::SetString(kKey, ToJson(record));
}

} // namespace

REGISTER(UIPopupBattleSupplies, btnExit, btnClose, btnAds, rewardItemList, goRandom, goPerfectAni, txtPerfect,
         goAdsButton, txtLocTabExit, OnCompleteButtonTween);

void UIPopupBattleSupplies::OnStart() {
    for (const Ref<Button> button : {btnExit, btnClose}) SetEventOnClick(button, [this] { Hide(); });
    SetEventOnClick(btnAds, this, &UIPopupBattleSupplies::WatchAd);
}

void UIPopupBattleSupplies::OnShow(const IParams* p) {
    RewardedAdService::Instance().ShowBanner(AdPosition::Top, true);
    RunRecord::CheckTime(false);
    GameManager::PlayFX("Eff_boss_rewardBox");
    // Locked during the tween, so that an early tap can't close the popup before the rewards are
    // seen. The exit button stays locked beyond it, until an ad has paid.
    for (const Ref<Button> button : {btnExit, btnClose, btnAds}) button->SetInteractable(false);
    txtLocTabExit->SetActive(false);
    goAdsButton->SetActive(true);
    goRandom->SetActive(true);

    Params params;
    KeepParams(p, params);
    ShowRewards(params);
}

void UIPopupBattleSupplies::ShowRewards(const Params& params) {
    // A clear without a hit plays its animation even where no prize is set, but the prize's text
    // needs both.
    const bool hasPrize = params.isNomiss && params.rowNoMiss;
    goPerfectAni->SetActive(params.isNomiss);
    txtPerfect->SetActive(hasPrize);
    for (size_t i = 0; i < INDEX_ADS; ++i) {
        const Data_Stage_RewardRow* row = i < params.rowRewardList.size() ? params.rowRewardList[i] : nullptr;
        // The prize takes the third place. With two rewards and a prize, places 0 and 1 show the
        // rewards, 2 the prize, and 3 stays empty for the ad.
        if (i == INDEX_PEFECT && hasPrize) row = params.rowNoMiss;
        // A place without a row is hidden whole, unlike the ad's place below, which stays visible
        // but empty.
        rewardItemList.at(i)->SetActive(row != nullptr);
        if (row) rewardItemList[i]->ShowItem(row->m_ItemIndex, row->m_Count);
    }
    rewardItemList.at(INDEX_ADS)->ShowNothing();
}

void UIPopupBattleSupplies::OnHide() {
    RewardedAdService::Instance().ShowBanner(AdPosition::Top, false);
}

void UIPopupBattleSupplies::OnCompleteButtonTween() {
    btnClose->SetInteractable(true);
    btnAds->SetInteractable(true);
}

void UIPopupBattleSupplies::WatchAd() {
    if (!RequireOnline()) return;
    const auto grant = [self = Ref(this)](bool earned) {
        // The active ad button also marks the reward as still open. Granting switches it off, so a
        // second report of an ad grants nothing more, nor does one that comes once the button is
        // no longer on screen.
        if (earned && self && self->goAdsButton->ActiveInHierarchy()) self->GrantAdReward();
    };
    SDKManager::AdsEvent(grant, eADsType::PLAY_ADD_REWARD);
}

// The way out is opened before the reward is looked up, so a stage without a row for it still lets
// the player leave.
void UIPopupBattleSupplies::GrantAdReward() {
    goRandom->SetActive(false);
    goAdsButton->SetActive(false);
    txtLocTabExit->SetActive(true);
    btnExit->SetInteractable(true);

    const auto* row =
        BattleRewards::GetgStageAdsRewardRow(BattleRewards::GetAdsRewardIndex(RunRecord::Run().dataStage->m_AdsReward));
    // Without a reward, the ad is neither counted nor reported.
    if (!row) return;
    if (row->m_itemtype == kItemReward) rewardItemList[INDEX_ADS]->ShowItem(row->m_ItemIndex, row->m_Count);
    // Here the row's item index is the number of an ability, which gains its level at once.
    if (row->m_itemtype == kAbilityReward) {
        rewardItemList[INDEX_ADS]->ShowAbility(row->m_ItemIndex);
        AbilityManager::Lvup(static_cast<eABILITY_TYPE>(row->m_ItemIndex));
    }
    CountAd();
    AnalyticsManager::SendTotalEvent("ads", "ads_supplies_additional", 1);
}

} // namespace game
