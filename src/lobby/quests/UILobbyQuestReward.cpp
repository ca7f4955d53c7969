/*
 * Switches on the one object that matches the box's state and switches off the other two, so the
 * states never overlap.
 */
#include "lobby/quests/UILobbyQuestReward.h"

#include "engine/content/Register.h"
#include "engine/ui/widgets/Button.h"

namespace game {

REGISTER(UILobbyQuestReward, btnOpen, goStandby, goOpenable, goComplete);

void UILobbyQuestReward::SetState(eSTATE state) {
    goStandby->SetActive(state == eSTATE::STANDBY);
    goOpenable->SetActive(state == eSTATE::OPENABLE);
    goComplete->SetActive(state == eSTATE::COMPLETE);
}

} // namespace game
