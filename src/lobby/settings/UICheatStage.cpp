/*
 * Gives a picker its number, which its click handlers later copy into the shared choice.
 */
#include "lobby/settings/UICheatStage.h"

#include "engine/content/Register.h"
#include "engine/text/Format.h"
#include "engine/ui/widgets/Label.h"

namespace game {

REGISTER(UICheatStage);

void UICheatStage::SetIndex(int index) {
    nSelectIndex = index;
    Owner().GetComponentInChildren<Label>()->SetText(ToText(index));
}

} // namespace game
