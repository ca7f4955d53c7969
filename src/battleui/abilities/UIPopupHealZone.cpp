/*
 * Fills the heal floor's two cards from two pools, extra abilities and heals, and leaves showing,
 * taking and hiding to the base class.
 */
#include "battleui/abilities/UIPopupHealZone.h"

#include "app/EngineExtensions.h"
#include "common/abilities/AbilityDraw.h"
#include "data/text/STR.h"
#include "engine/content/Register.h"
#include "engine/ui/widgets/Label.h"
#include "units/player/abilities/AbilityManager.h"

namespace game {

REGISTER(UIPopupHealZone);

void UIPopupHealZone::OnStart() {
    for (size_t i = 0; i < buttons.size(); ++i) SetEventOnClick(buttons[i], [this, i] { Select(i); });
}

void UIPopupHealZone::OnLocalize() {
    txtComment->SetText(STR::TXT_POPUP_HEAL_ZONE_CONTENT());
}

AbilityRows UIPopupHealZone::Draw(const AbilityRows& extras) const {
    const AbilityRows heals = AbilityManager::GetUnlearned(AbilityManager::HEAL_ZONE_UNLOCK_HEAL);
    // While a heal is left, one extra is drawn and one heal goes after it; once all heals are
    // learned, both cards are asked of the extras. front() is reached only with heals to draw
    // from, since it needs a row.
    AbilityRows rows = DrawAbilities(extras, heals.empty() ? 2 : 1, 1);
    if (!heals.empty()) rows.push_back(DrawAbilities(heals, 1, 1).front());
    return rows;
}

} // namespace game
