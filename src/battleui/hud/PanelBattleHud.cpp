/*
 * Keeps the battle's display in step with the run. Most of it is driven by events: coins, learned
 * abilities, mission starts and clears, and the passing seconds each update their own texts or
 * stars, while setters take the level, experience, boss and wave values from callers. Activation
 * reads level and missions afresh, as the panel may have missed changes. The mission countdown
 * depends on SetMission having stored its limit before SetTime subtracts from it.
 */
#include "battleui/hud/PanelBattleHud.h"

#include "account/Grant.h"
#include "account/missions/MissionManager.h"
#include "app/EngineExtensions.h"
#include "app/popups/PopupManager.h"
#include "battle/BattleManager.h"
#include "battle/BattleRewards.h"
#include "battle/BattleState.h"
#include "battleui/hud/PanelBattleHud_Item.h"
#include "battleui/hud/UIBossHp.h"
#include "battleui/pause/UIPopupPause.h"
#include "data/text/STR.h"
#include "data/text/ShownNumber.h"
#include "engine/content/Register.h"
#include "engine/text/Format.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Slider.h"
#include "units/monsters/MonsterBase.h"
#include "units/player/PlayerBase.h"
#include "units/player/abilities/AbilityManager.h"

namespace game {
namespace {

constexpr int kLastMinute = 60;
constexpr Color kUrgent = Color::FromHex(0xff5c5c);
constexpr float kHitFlashSeconds = 1.4f;

// For example, 125 seconds give 02:05; from an hour on, the minutes simply go past 59.
std::string MinutesAndSeconds(int seconds) {
    return Format("{0:D2}:{1:D2}", seconds / 60, seconds % 60);
}

} // namespace

REGISTER(PanelBattleHud, goExpbar, goBossbar, goAbilityInfo, goBossBattle, goDeathEffect, goRespawnStage, goFadeCanvas,
         barExp, barBossHp, txtCrystal, txtLv, txtAbilityName, txtAbilityInfo, txtTime, txtResapwnStageWave,
         txtResapwnStageTime, btnPause, btnStar, item, listStar, listMissionResult, listMissionResultStar,
         listMissionResultText, HideAbilityLvUp, OnFinishedTweenStar);

void PanelBattleHud::OnStart() {
    for (const Ref<Button> button : {btnPause, btnStar}) SetEventOnClick(button, this, &PanelBattleHud::EventTabPause);
    HideBossAlert();
}

void PanelBattleHud::OnWake() {
    Super::OnWake();
    // These subscriptions are not taken off in OnDeactivated, unlike those for coins and abilities
    // that OnActivated adds.
    CDBMissionBattleData::_EventChangeTime().Add(this, &PanelBattleHud::SetTime);
    MissionManager::_EventStartMission().Add(this, [this](const BattleMissions& missions) {
        SetMission(missions);
        UpdateStar();
    });
    // A clear does not go through SetMission, so the countdown keeps its limit and colour.
    MissionManager::_EventClearMission().Add(this, [this](const BattleMissions& missions) {
        UpdateStar();
        SetMissionClear(missions);
    });
}

void PanelBattleHud::OnActivated() {
    BattleRewards::_EventChangeCoin().Add(this, &PanelBattleHud::SetCrystal);
    AbilityManager::_EventLvupAbility().Add(this, &PanelBattleHud::EventAbilityLvUp);
    isActivatableBtnPause = true;
    // Events tell only of changes, so the present state has to be fetched here.
    SetLv(RunRecord::BattleData().playerLevel);
    UpdateStar();
    SetMission(MissionManager::Instance().listActiveMisison());
}

void PanelBattleHud::OnDeactivated() {
    BattleRewards::_EventChangeCoin().Remove(this);
    AbilityManager::_EventLvupAbility().Remove(this);
}

void PanelBattleHud::EventTabPause() {
    // No pausing during a fade, while the button is held back, or once the run is over.
    if (goFadeCanvas->ActiveSelf() || !isActivatableBtnPause || RunRecord::IsOver()) return;
    PopupManager::ActivePopup<UIPopupPause>();
}

void PanelBattleHud::SetLv(int lv) {
    txtLv->SetText(Format(STR::To("TXT_LEVEL_SHORT"), lv));
}

void PanelBattleHud::SetExpValue(float min, float max, float value) {
    barExp->SetRange(min, max);
    SetExpValue(value);
}

void PanelBattleHud::SetExpValue(float value) {
    barExp->SetValue(value);
}

void PanelBattleHud::ShowBossHp(bool tf) {
    goBossbar->SetActive(tf);
    // The boss's bar and the experience bar take turns: showing one hides the other.
    ShowExpBar(!tf);
}

void PanelBattleHud::ShowBossHp(bool tf, const std::vector<Ref<MonsterBase>>& listMon) {
    ShowBossHp(tf);
    barBossHp->SetTarget(listMon);
}

void PanelBattleHud::SetCrystal(int cnt) {
    m_cnt = cnt;
    txtCrystal->SetText(KroString::ShownNumber(cnt, "N0"));
}

void PanelBattleHud::AddItem(const Data_ItemRow* row) {
    const auto idle =
        std::ranges::find_if(item, [](Ref<PanelBattleHud_Item> toast) { return !toast->ActiveInHierarchy(); });
    // The toasts are a fixed set. When all of them are showing, a further item gets none, and it
    // is not kept for later.
    if (row && idle != item.end()) (*idle)->Show(*row);
}

void PanelBattleHud::EventAbilityLvUp(eABILITY_TYPE type) {
    txtAbilityName->SetText(AbilityManager::GetAbilityName(type));
    txtAbilityInfo->SetText(AbilityManager::GetAbilityComment(type));
    // Showing it anew starts its tweens anew.
    goAbilityInfo->SetActive(false);
    goAbilityInfo->SetActive(true);
}

void PanelBattleHud::SetResPawnWave(int waveCur, int waveMax) {
    txtResapwnStageWave->SetText(Format(STR::To("TXT_BATTLE_WAVE"), waveCur, waveMax));
}

// Shows the time and hands it back unchanged, so 90 appears as 01:30 and is returned as 90.
float PanelBattleHud::SetRespawnTime(float time) {
    txtResapwnStageTime->SetText(MinutesAndSeconds(Math::ToInt(time)));
    return time;
}

void PanelBattleHud::SetMission(const BattleMissions& missionList) {
    // Zero stands for no time limit and hides the countdown. A timed mission that is already
    // cleared counts as none; if several are open, the last one's limit is used.
    nRemainMissionTime = 0;
    for (const BattleMission& mission : missionList) {
        if (mission.nType == MissionType::kWithinSeconds && !mission.isClear) nRemainMissionTime = mission.nCondition;
    }
    txtTime->SetActive(nRemainMissionTime > 0);
    // Takes back the urgent colour that an earlier countdown may have left.
    txtTime->SetColor(Color::White);
    txtTime->SetText(MinutesAndSeconds(nRemainMissionTime));
}

void PanelBattleHud::SetTime(int nTime) {
    // nTime is the time gone by: with a limit of 180, a call with 120 leaves 60. Without a limit
    // the result is zero or less, and the text is hidden.
    const int remaining = nRemainMissionTime - nTime;
    if (remaining <= 0) return txtTime->SetActive(false);
    // Two values are tested, so the colour still changes if the second at exactly 60 is skipped.
    // It then stays until SetMission makes the text white again.
    if (remaining == kLastMinute || remaining == kLastMinute - 1) txtTime->SetColor(kUrgent);
    txtTime->SetText(MinutesAndSeconds(remaining));
}

void PanelBattleHud::SetMissionClear(const BattleMissions& missionList) {
    for (size_t i = 0; const BattleMission& mission : missionList) {
        // The three lists run in parallel with the missions, and at() throws if there are more
        // missions than places. The index moves on only in its last use below.
        listMissionResult.at(i)->SetActive(true);
        listMissionResultStar.at(i)->SetActive(mission.isClear);
        listMissionResultText.at(i++)->SetText(MissionManager::GetString(mission.nType, mission.nCondition, true));
    }
}

void PanelBattleHud::UpdateStar() {
    const BattleMissions& missions = MissionManager::Instance().listActiveMisison();
    for (size_t i = 0; i < missions.size(); ++i) {
        // The parent goes off for a mission of type 0, so that the whole slot disappears; the star
        // inside it shows only whether the mission is cleared.
        listStar.at(i)->Parent()->SetActive(missions[i].nType != 0);
        listStar[i]->SetActive(missions[i].isClear);
    }
}

void PanelBattleHud::UpdatePlayerHitEff(Ref<PlayerBase> p) {
    m_watchingHits.Stop();
    // A watch stopped in the middle of a flash never reaches its own switching off, so that is
    // done here before the new watch starts.
    goDeathEffect->SetActive(false);
    m_watchingHits = StartTask(coWatchHits(p));
}

Task PanelBattleHud::coWatchHits(Ref<PlayerBase> player) {
    while (player) {
        const int before = player->Hp();
        co_await Wait::Frame();
        // The player may be gone after any wait, so it is tested again before its health is read.
        // Health is compared across one frame: a drop from 50 to 40 flashes, a rise or no change
        // does not.
        if (!player || player->Hp() >= before) continue;
        goDeathEffect->SetActive(true);
        // No health is compared during the flash; hits in that time do not prolong it, and the
        // next round starts from the health left by then.
        co_await Wait::Seconds(kHitFlashSeconds);
        goDeathEffect->SetActive(false);
    }
}

} // namespace game
