/*
 * Keeps two mode toggles and a background in step with the stored mode. ShowMode goes from the
 * stored mode to the screen, and ChooseMode from a press to the stored mode.
 */
#include "lobby/PanelWithMode.h"

#include "account/Selection.h"
#include "app/audio/Sound.h"
#include "engine/content/Register.h"
#include "engine/ui/widgets/Toggle.h"

namespace game {

REGISTER(PanelWithMode, tgNormal, tgHard, goBackHard, EventClickNormal, EventClickHard);

void PanelWithMode::ShowMode(bool isHardAvailable) {
    const bool hard = Selection::IsHard();
    goBackHard->SetActive(hard);
    tgHard->SetInteractable(isHardAvailable);
    (hard ? tgHard : tgNormal)->SetOnSilently(true);
}

void PanelWithMode::ChooseMode(bool on, bool hard) {
    // Drops the report of a toggle going off, and a press on the current mode. The new mode is
    // stored before OnModeChanged, so overrides already read it.
    if (!on || hard == Selection::IsHard()) return;
    Selection::SetIsHard(hard);
    GameManager::PlayButton();
    OnModeChanged();
}

} // namespace game
