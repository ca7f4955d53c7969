/*
 * Shows the better item's card with the stats that rose, and plays a chime shortly after the popup
 * appears.
 */
#include "equipment/items/UIPopupItemGain.h"

#include "app/audio/Sound.h"
#include "data/text/STR.h"
#include "engine/content/Register.h"
#include "engine/ui/widgets/Label.h"
#include "equipment/items/ItemFacts.h"

namespace game {
namespace {

constexpr float kChimeDelay = 0.2f;

} // namespace

REGISTER(UIPopupItemGain, txtLocContent, OnFinishedTween);

void UIPopupItemGain::OnShow(const IParams*) {
    CallAfter(kChimeDelay, [this] { OnFinishedTween(); });
}

void UIPopupItemGain::OnFinishedTween() {
    GameManager::PlayFX("Eff_get_item_battle");
}

void UIPopupItemGain::OnLocalize() {
    txtLocContent->SetText(STR::TXT_POPUP_EQUIP_STATS_UP());
}

void UIPopupItemGain::SetComposition(const ItemPtr& prev, const ItemPtr& result) {
    // If either item is missing, the card keeps what it showed. `prev` may lack a table row: its
    // ability row is then null, and the stat text empty.
    if (!prev || !result || !result->ItemRow()) return;
    ShowCard(*result->ItemRow(), result->EnchantLevel(),
             ItemFacts::IncreaseText(ItemFacts::AbilityRow(*prev), ItemFacts::AbilityRow(*result)));
}

} // namespace game
