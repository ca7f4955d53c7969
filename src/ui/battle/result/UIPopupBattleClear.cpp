/*
 * Starts a sound and a coroutine at each show; the coroutine displays the content for
 * animationTime seconds, hides it and opens the result with CLEAR.
 */
#include "ui/battle/result/UIPopupBattleClear.h"

#include "app/audio/Sound.h"
#include "battle/BattleState.h"
#include "engine/content/Register.h"
#include "ui/battle/result/UIPopupBattleResult.h"

namespace game {

REGISTER(UIPopupBattleClear, animationTime, content);

void UIPopupBattleClear::OnShow(const IParams*) {
    StartTask(coCelebrate());
    GameManager::PlayFX("Eff_stage_clear");
}

Task UIPopupBattleClear::coCelebrate() {
    content->SetActive(true);
    co_await Wait::Seconds(animationTime);
    co_await Wait::EndOfFrame();
    content->SetActive(false);
    UIPopupBattleResult::Open(eBATTLE_STATE::CLEAR);
}

} // namespace game
