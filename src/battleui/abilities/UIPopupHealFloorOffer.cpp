/*
 * Brackets an offer with its side effects: showing it brings up the bottom banner and stops the
 * run's clock, and hiding it undoes both. In between, the cards come from the subclass's Draw.
 */
#include "battleui/abilities/UIPopupHealFloorOffer.h"

#include "battle/BattleManager.h"
#include "engine/content/Register.h"
#include "online/ads/RewardedAdService.h"
#include "units/player/abilities/AbilityManager.h"

namespace game {
namespace {

constexpr float kLingerSeconds = 0.1f;

} // namespace

REGISTER(UIPopupHealFloorOffer);

void UIPopupHealFloorOffer::OnShow(const IParams*) {
    RewardedAdService::Instance().ShowBanner(AdPosition::Bottom, true);
    RunRecord::CheckTime(false);
    const AbilityRows extras = AbilityManager::GetUnlearned(AbilityManager::HEAL_ZONE_UNLOCK_ID);
    // Draw may count on at least one extra because an empty list ends here.
    if (extras.empty()) return Hide();
    Offer(Draw(extras));
}

void UIPopupHealFloorOffer::OnHide() {
    RewardedAdService::Instance().ShowBanner(AdPosition::Bottom, false);
    RunRecord::CheckTime(true);
}

void UIPopupHealFloorOffer::Select(size_t n) {
    if (Take(n)) CallAfter(kLingerSeconds, [this] { Hide(); });
}

} // namespace game
