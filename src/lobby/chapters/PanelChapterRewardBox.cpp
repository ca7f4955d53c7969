/*
 * Passes a tap on the button to cbOpenbox, which is read at the tap and may be set after OnStart.
 */
#include "lobby/chapters/PanelChapterRewardBox.h"

#include "app/EngineExtensions.h"
#include "engine/content/Register.h"
#include "engine/ui/widgets/Button.h"

namespace game {

REGISTER(PanelChapterRewardBox, btnBox);

void PanelChapterRewardBox::OnStart() {
    SetEventOnClick(btnBox, [this] { cbOpenbox(); });
}

} // namespace game
