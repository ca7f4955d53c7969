/*
 * Starts a chapter's battle as soon as its energy requirement is met.
 */
#include "lobby/StartRun.h"

#include "app/audio/Sound.h"
#include "battle/BattleManager.h"
#include "data/TableManager.h"
#include "shop/energy/UIPopupShopBuyEnergy2.h"

namespace game {

void StartRun(const Data_ChapterRow& chapter, bool isCount, int floor) {
    // Holds the chapter's key instead of the row, since it may run after this call has returned.
    const auto start = [key = chapter.m_UniqueIndex, isCount, floor] {
        BattleManager::StartBattle(key, isCount, floor, floor > 0, true, true);
    };
    if (!UIPopupShopBuyEnergy2::RequireEnergy(chapter.m_EnergyUse, start)) return;
    start();
    GameManager::PlayFX("Eff_stage_start");
}

} // namespace game
