#pragma once

#include "account/missions/BattleMission.h"
#include "app/Singleton.h"

namespace engine {
class Button;
class Label;
class Slider;
} // namespace engine

namespace game {

enum class eABILITY_TYPE;
class MonsterBase;
class PanelBattleHud_Item;
class PlayerBase;
class UIBossHp;
struct Data_ItemRow;

/// What stands over the fight: level, coins, the boss's bar, missions and the pause button. It keeps nothing of the
/// run: whoever changes a value tells it. `PanelBattleHud::Instance()` finds it.
class PanelBattleHud final : public StaticUI<PanelBattleHud> {
    COMPONENT(PanelBattleHud, StaticUI<PanelBattleHud>);

public:
    void SetLv(int lv);
    void SetExpValue(float min, float max, float value);
    void SetExpValue(float value);
    void ShowExpBar(bool tf) { goExpbar->SetActive(tf); }
    /// The boss's bar takes the place of the experience bar.
    void ShowBossHp(bool tf);
    /// And sums these monsters from now on.
    void ShowBossHp(bool tf, const std::vector<Ref<MonsterBase>>& listMon);
    void ShowBossAlert() { goBossBattle->SetActive(true); }
    void HideBossAlert() { goBossBattle->SetActive(false); }

    /// The coins of the run.
    void SetCrystal(int cnt);
    void AddCrystal(int cnt) { SetCrystal(Math::SaturatingAdd(m_cnt, cnt)); }
    /// Tells of a pick-up, unless too many are being told of.
    void AddItem(const Data_ItemRow* row);
    void EventAbilityLvUp(eABILITY_TYPE type);
    void HideAbilityLvUp() { goAbilityInfo->SetActive(false); }

    void ShowResapwnUI(bool isShow) { goRespawnStage->SetActive(isShow); }
    void SetResPawnWave(int waveCur, int waveMax);
    /// Returns `time`.
    float SetRespawnTime(float time);

    /// Shows the timer if a mission that is still open has a time limit.
    void SetMission(const BattleMissions& missionList);
    /// The whole seconds that have passed.
    void SetTime(int nTime);
    void SetMissionClear(const BattleMissions& missionList);
    void UpdateStar();
    /// Hides a line of `SetMissionClear`.
    void OnFinishedTweenStar(int line) { listMissionResult.at(line)->SetActive(false); }

    /// From now on the screen's rim flashes when that player loses health.
    void UpdatePlayerHitEff(Ref<PlayerBase> p);

    /// A black cover over everything. While it is active the game cannot be paused.
    void EventTabPause();
    /// Zones clear this during level-ups and a boss's entrance.
    bool isActivatableBtnPause = true;

protected:
    void OnWake() override;
    void OnStart() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    Task coWatchHits(Ref<PlayerBase> player);

    Ref<Object> goExpbar, goBossbar, goAbilityInfo, goBossBattle, goDeathEffect, goRespawnStage, goFadeCanvas;
    Ref<Slider> barExp;
    Ref<UIBossHp> barBossHp;
    Ref<Label> txtCrystal, txtLv, txtAbilityName, txtAbilityInfo, txtTime, txtResapwnStageWave, txtResapwnStageTime;
    Ref<Button> btnPause, btnStar;
    std::vector<Ref<PanelBattleHud_Item>> item;
    std::vector<Ref<Object>> listStar, listMissionResult, listMissionResultStar;
    std::vector<Ref<Label>> listMissionResultText;

    /// The time limit in seconds, or 0.
    int nRemainMissionTime = 0;
    int m_cnt = 0;
    Task m_watchingHits;
};

} // namespace game
