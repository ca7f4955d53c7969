/*
 * Adds one icon for each reward in the popup's parameters, or none at all when `KeepParams`
 * returns false.
 */
#include "equipment/disassembly/UIPopupDisassembleResult.h"

#include "engine/content/Register.h"

namespace game {

REGISTER(UIPopupDisassembleResult);

void UIPopupDisassembleResult::OnShow(const IParams* p) {
    Params params;
    if (!KeepParams(p, params)) return;
    for (const Reward reward : params.returns) AddIcon(reward.index, reward.count);
}

} // namespace game
