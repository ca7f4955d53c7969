/*
 * Offers an ability in return for a rewarded ad. Tapping the ad button hides the bottom banner and
 * starts the ad, and the ability is selected only when the callback reports it as earned.
 * Cancelling just hides the popup.
 */
#include "battleui/abilities/PopupBattleNewAbility.h"

#include "app/EngineExtensions.h"
#include "data/text/STR.h"
#include "engine/content/Register.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "online/AnalyticsManager.h"
#include "online/ads/RewardedAdService.h"
#include "online/ads/SDKManager.h"

namespace game {

REGISTER(PopupBattleNewAbility, btnAds, btnCancel);

void PopupBattleNewAbility::OnStart() {
    SetEventOnClick(btnAds, this, &PopupBattleNewAbility::WatchAd);
    SetEventOnClick(btnCancel, [this] { Hide(); });
}

void PopupBattleNewAbility::OnLocalize() {
    txtComment->SetText(STR::TXT_ABILITY_ADDITIONAL_DESC());
}

void PopupBattleNewAbility::WatchAd() {
    // Once a card is taken, further taps start no more ads.
    if (IsSelect()) return;
    RewardedAdService::Instance().ShowBanner(AdPosition::Bottom, false);
    // The popup may be gone when the ad ends, so the callback checks its reference first. An
    // unearned ad leaves the offer open.
    const auto grant = [self = Ref(this)](bool earned) {
        if (!earned || !self) return;
        self->Select(0);
        AnalyticsManager::SendTotalEvent("ads", "ads_ability_additional", 1);
    };
    SDKManager::AdsEvent(grant, eADsType::PLAY_ADD_ABILITY);
}

} // namespace game
