/*
 * Holds a pause of its own while it asks. A yes closes the pause popup beneath and ends the run as
 * DEFEAT2, unless it is already over.
 */
#include "battleui/pause/UIPopupBattleExit.h"

#include "account/GameManager.h"
#include "app/EngineExtensions.h"
#include "app/popups/PopupManager.h"
#include "battle/BattleState.h"
#include "battleui/pause/UIPopupPause.h"
#include "engine/content/Register.h"
#include "engine/ui/widgets/Button.h"

namespace game {

REGISTER(UIPopupBattleExit, btnY, btnN);

void UIPopupBattleExit::OnStart() {
    SetEventOnClick(btnY, this, &UIPopupBattleExit::GiveUp);
    SetEventOnClick(btnN, [this] { Hide(); });
}

void UIPopupBattleExit::HoldPause(bool hold) {
    // The exchange returns the former state, so a second show or hide in a row changes nothing and
    // each pause taken is given back once.
    if (std::exchange(m_holdsPause, hold) != hold) GameManager::Pause(GameManager::ePauseType::Battle, hold);
}

void UIPopupBattleExit::GiveUp() {
    PopupManager::Get<UIPopupPause>()->Hide();
    if (!RunRecord::IsOver()) BattleState::SetState(eBATTLE_STATE::DEFEAT2);
    Hide();
}

} // namespace game
