/*
 * Turns the run's requests for screens into calls on the HUD, the health bar, the spawn markers
 * and the popups. The object installs itself as the RunScreens during static initialisation, so
 * battle code needs only that interface. HUD, bar and markers are looked up on every call, and a
 * request is dropped while its target does not exist. Offers return their popup, so the caller can
 * follow it.
 */
#include "app/popups/PopupManager.h"
#include "battle/BattleState.h"
#include "battle/RunScreens.h"
#include "battleui/abilities/PopupBattleNewAbility.h"
#include "battleui/abilities/UIPopupHealZone.h"
#include "battleui/abilities/UIPopupLvup.h"
#include "battleui/abilities/UIPopupSkillMileage.h"
#include "battleui/hud/PanelBattleHud.h"
#include "battleui/hud/UIPlayerHp.h"
#include "battleui/hud/UIPopupSkip.h"
#include "battleui/hud/UIPopupStart.h"
#include "battleui/hud/UIRespawnManager.h"
#include "battleui/result/UIPopupBattleClear.h"
#include "battleui/result/UIPopupBattleResult.h"
#include "battleui/result/UIPopupBattleResurrection.h"
#include "battleui/supplies/UIPopupBattleSupplies.h"
#include "battleui/supplies/UIPopupDroneShop.h"
#include "stage/CameraManger.h"

namespace game {
namespace {

/// The run's screens as the battle's interface has them: its HUD, bars and popups, wherever they exist.
class BattleScreens final : public RunScreens {
public:
    void AllowPause(bool allowed) override {
        if (const auto hud = Hud()) hud->isActivatableBtnPause = allowed;
    }
    // The same HUD method shows and hides the bar. HideBossBar passes false and no monsters.
    void ShowBossBar(const std::vector<Ref<MonsterBase>>& monsters) override {
        if (const auto hud = Hud()) hud->ShowBossHp(true, monsters);
    }
    void HideBossBar() override {
        if (const auto hud = Hud()) hud->ShowBossHp(false);
    }
    // One flag stands for two separate HUD methods, and exactly one of them is called when there
    // is a HUD.
    void ShowBossAlert(bool show) override {
        const auto hud = Hud();
        if (hud && show) hud->ShowBossAlert();
        if (hud && !show) hud->HideBossAlert();
    }
    void ShowWaves(bool show) override {
        if (const auto hud = Hud()) hud->ShowResapwnUI(show);
    }
    void SetWave(int current, int last) override {
        if (const auto hud = Hud()) hud->SetResPawnWave(current, last);
    }
    void SetWaveTime(float seconds) override {
        if (const auto hud = Hud()) hud->SetRespawnTime(seconds);
    }
    void SetLevel(int level) override {
        if (const auto hud = Hud()) hud->SetLv(level);
    }
    void SetExp(float value) override {
        if (const auto hud = Hud()) hud->SetExpValue(value);
    }
    // Sets the bar with its bounds as well, whereas the overload above passes the value alone.
    void SetExp(float min, float max, float value) override {
        if (const auto hud = Hud()) hud->SetExpValue(min, max, value);
    }
    // Replaces the count shown, while AddCoins passes on an amount to add.
    void SetCoins(int count) override {
        if (const auto hud = Hud()) hud->SetCrystal(count);
    }
    void AddCoins(int count) override {
        if (const auto hud = Hud()) hud->AddCrystal(count);
    }
    void ShowPickUp(const Data_ItemRow* row) override {
        if (const auto hud = Hud()) hud->AddItem(row);
    }
    void FollowHits(Ref<PlayerBase> player) override {
        if (const auto hud = Hud()) hud->UpdatePlayerHitEff(player);
    }
    // Goes to the player's own bar and not to the HUD, so it works even when there is no HUD. The
    // camera's Settling event triggers it, as set up at the end of this file.
    void SettlePlayerBar() override {
        if (const auto bar = UIPlayerHp::Instance()) bar->UpdateHp(1);
    }
    // The markers belong to a manager of their own, so a warning does not depend on the HUD. For a
    // respawn, the caller waits the same number of seconds before placing the monster.
    void WarnOfSpawn(Vec3 position, float seconds) override {
        if (const auto markers = UIRespawnManager::Instance()) markers->Show(position, seconds);
    }

    // Opens the level-up popup in every case, and then updates the one kind of reroll that was
    // asked for. Any other value of reroll leaves both as they are.
    Ref<UIPopupBase> OfferLevelUp(Reroll reroll) override {
        const Ref<UIPopupLvup> popup = PopupManager::ActivePopup<UIPopupLvup>();
        if (popup && reroll == Reroll::ForRubies) popup->UpdateCashReset();
        if (popup && reroll == Reroll::ForAd) popup->UpdateReset();
        return popup;
    }
    // Uses Get where the offers around it use ActivePopup, so the popup is handed back without a
    // request to open it here.
    Ref<UIPopupBase> MileageOffer() override { return PopupManager::Get<UIPopupSkillMileage>(); }
    void ShowStart() override { PopupManager::ActivePopup<UIPopupStart>(); }
    Ref<UIPopupBase> OfferHeal() override { return PopupManager::ActivePopup<UIPopupHealZone>(); }
    Ref<UIPopupBase> OfferNewAbility() override { return PopupManager::ActivePopup<PopupBattleNewAbility>(); }
    // The cutscene and the time are set before the popup is returned, so the caller receives it
    // ready for use. As with the mileage offer, it is not opened here.
    Ref<UIPopupBase> OfferSkip(Ref<Timeline> cutscene, float seconds) override {
        const Ref<UIPopupSkip> skip = PopupManager::Get<UIPopupSkip>();
        skip->SetDirctor(cutscene, seconds);
        return skip;
    }
    // The products travel in a Params object, which keeps its own copy of the list.
    Ref<UIPopupBase> OpenDroneShop(const std::vector<int>& products) override {
        UIPopupDroneShop::Params params;
        params.products = products;
        return PopupManager::ActivePopup<UIPopupDroneShop>(params);
    }
    // The row for a run without a miss is passed on even when noMiss is false, so the popup gets
    // both the flag and the row.
    Ref<UIPopupBase> OpenSupplies(bool noMiss, const Data_Stage_RewardRow* noMissRow,
                                  const std::vector<const Data_Stage_RewardRow*>& rows) override {
        UIPopupBattleSupplies::Params params;
        params.isNomiss = noMiss;
        params.rowNoMiss = noMissRow;
        params.rowRewardList = rows;
        return PopupManager::ActivePopup<UIPopupBattleSupplies>(params);
    }
    // DIE offers a resurrection, both kinds of defeat open the result popup, and CLEAR opens the
    // clear popup. Other states open nothing. The defeat state is passed along, so the result
    // popup can tell DEFEAT from DEFEAT2.
    void ShowOutcome(eBATTLE_STATE state) override {
        using enum eBATTLE_STATE;
        if (state == DIE) PopupManager::ActivePopup<UIPopupBattleResurrection>();
        if (state == DEFEAT || state == DEFEAT2) UIPopupBattleResult::Open(state);
        if (state == CLEAR) PopupManager::ActivePopup<UIPopupBattleClear>();
    }

private:
    // Not cached, because the HUD may come and go while this object lives as long as the program.
    static Ref<PanelBattleHud> Hud() { return PanelBattleHud::Instance(); }
};

const bool kSet = [] {
    // Static, because RunScreens::Set is given the object itself, which must still exist after
    // this lambda returns.
    static BattleScreens screens;
    RunScreens::Set(screens);
    // Asks RunScreens::Get when the event fires, so whichever screens are installed at that time
    // are the ones to settle the bar.
    CameraManger::Settling().Add([] { RunScreens::Get().SettlePlayerBar(); });
    return true;
}();

} // namespace
} // namespace game
