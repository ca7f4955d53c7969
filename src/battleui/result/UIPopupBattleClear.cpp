/*
 * Plays the celebration as a single task that starts with the popup: the cheer for cheerTime, then
 * the dimmed screen and trophy for animationTime, and at the end the result popup in the CLEAR
 * state.
 */
#include "battleui/result/UIPopupBattleClear.h"

#include "app/audio/Sound.h"
#include "battle/BattleState.h"
#include "battleui/result/UIPopupBattleResult.h"
#include "engine/content/Register.h"
#include "stage/CameraManger.h"
#include "units/player/PlayerBase.h"

namespace game {

REGISTER(UIPopupBattleClear, cheerTime, closeIn, animationTime, content, dim, trophy);

void UIPopupBattleClear::OnShow(const IParams*) {
    StartTask(coCelebrate());
    GameManager::PlayFX("Eff_stage_clear");
}

Task UIPopupBattleClear::coCelebrate() {
    // The end of an earlier celebration left this switched off.
    content->SetActive(true);
    if (const Ref<CameraManger> camera = CameraManger::Instance(); camera && PlayerBase::Main())
        camera->CloseIn(&PlayerBase::Main()->Owner(), closeIn, cheerTime / 2);
    dim->SetActive(false);
    trophy->SetActive(false);
    co_await Wait::Seconds(cheerTime);
    dim->SetActive(true);
    trophy->SetActive(true);
    co_await Wait::Seconds(animationTime);
    co_await Wait::EndOfFrame();
    content->SetActive(false);
    UIPopupBattleResult::Open(eBATTLE_STATE::CLEAR);
}

} // namespace game
