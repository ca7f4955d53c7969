/*
 * Presents the end of a run in one task: it fills in the run, its missions and its loot, reports
 * the run, and then counts up the experience won. Open() passes the outcome in through the params,
 * which OnShow() keeps before it starts that task. While m_presenting runs, the exit button does
 * nothing. The count begins from the level and experience that the account had at the start of the
 * run, and climbs level by level.
 */
#include "battleui/result/UIPopupBattleResult.h"

#include "account/CDBBattle.h"
#include "account/PointOfChurn.h"
#include "account/Rewards.h"
#include "account/Selection.h"
#include "account/missions/MissionManager.h"
#include "app/EngineExtensions.h"
#include "app/audio/Sound.h"
#include "app/popups/PopupManager.h"
#include "app/popups/UIPopupLoading.h"
#include "battle/BattleManager.h"
#include "battle/BattleRewards.h"
#include "battleui/result/RunReport.h"
#include "battleui/result/UIPopupBattleResultEnhance.h"
#include "common/RunFigures.h"
#include "common/icons/UIIconAssets.h"
#include "common/icons/UIIconItem.h"
#include "common/icons/UIIconMaterials.h"
#include "data/TableManager.h"
#include "data/text/STR.h"
#include "engine/content/Register.h"
#include "engine/text/Format.h"
#include "engine/ui/UiCodecs.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Slider.h"
#include "online/ads/RewardedAdService.h"

namespace game {

using namespace BattleManager;

namespace {

constexpr float kDefeatDelaySeconds = 2, kCountDelaySeconds = 2.5f;
/// The share of the experience won that is counted in a second.
constexpr float kCountSpeed = 1.3f;
constexpr int kItemAdReward = 1;

/// The largest int past the table's end.
int ExpToLeave(int level) {
    const auto* row = TableManager::_DATA_ACCOUNTEXP().GetRow(level);
    // A level without a row thus needs more than a run can bring, so the count cannot climb past
    // it. A need of 0, in contrast, marks the last level.
    return row ? row->m_NeedExp : std::numeric_limits<int>::max();
}

// Gathers three sources into one list. Of the ad rewards, only those of type kItemAdReward are
// taken.
Rewards ItemsWon() {
    Rewards won;
    for (const auto* row : BattleRewards::GetReward()) AddReward(won, {row->m_ItemIndex, row->m_Count});
    for (const auto* row : BattleRewards::GetAdsReward()) {
        if (row->m_itemtype == kItemAdReward) AddReward(won, {row->m_ItemIndex, row->m_Count});
    }
    for (const auto* row : BattleRewards::GetLuckyBagReward()) AddReward(won, {row->m_Reward, row->m_Count});
    return won;
}

} // namespace

REGISTER(UIPopupBattleResult, btnExit, btnEnhance, txtClearResult, txtChapter, txtFloor, txtAccountLv, txtAccountExp,
         txtRecordValue, txtStage, sldExp, grid, goHard, goRoot, goFound, goNothingFound, iconAssets);

void UIPopupBattleResult::Open(eBATTLE_STATE state) {
    Params params;
    params.state = state;
    PopupManager::ActivePopup<UIPopupBattleResult>(params);
}

void UIPopupBattleResult::OnStart() {
    SetEventOnClick(btnEnhance, [] { PopupManager::ActivePopup<UIPopupBattleResultEnhance>(); });
    SetEventOnClick(btnExit, [this] {
        // The "disabled" style is only a look, so the click has to be refused here until the count
        // is done.
        if (!m_presenting.IsRunning()) Leave(PANEL::STAGE);
    });
}

void UIPopupBattleResult::Leave(PANEL panel) {
    // The loading screen goes up before the popup hides and the battle is left, so that it covers
    // both.
    UIPopupLoading::ON(UIPopupLoading::kSceneLoad);
    Hide();
    ExitBattle(panel);
}

void UIPopupBattleResult::OnShow(const IParams* p) {
    KeepParams(p, m_params);
    // A popup shown again during its count would otherwise have two tasks writing the same labels.
    // The params are kept before this, as the new task reads them to choose its delay and title.
    StopAllTasks();
    goRoot->SetActive(false);
    m_presenting = StartTask(coPresent());
}

void UIPopupBattleResult::OnHide() {
    RewardedAdService::Instance().ShowBanner(AdPosition::Top, false);
}

Task UIPopupBattleResult::coPresent() {
    // Only DEFEAT waits, with goRoot still hidden. A clear, or a run given up as DEFEAT2, goes on
    // at once.
    if (m_params.state == eBATTLE_STATE::DEFEAT) co_await Wait::Seconds(kDefeatDelaySeconds);
    const bool isClear = m_params.state == eBATTLE_STATE::CLEAR;
    goRoot->SetActive(true);
    RewardedAdService::Instance().ShowBanner(AdPosition::Top, true);
    GameManager::AddPointOfChurnAction(
        Format("{0}_{1}_{2}", Selection::IsHard() ? "H" : "N", Selection::SelectChapter(), Selection::SelectStage()));
    ShowRun(isClear);
    ShowRewardIcons();
    GameManager::PlayFX("Eff_Roulette");
    // Comes before the count, so the run is already noted if the count is cut short.
    ReportRunEnd(isClear);

    btnExit->SetStyle(Style::Named("disabled"));
    co_await coCountExperience();
    btnExit->SetStyle(Style::Named("main"));
}

void UIPopupBattleResult::ShowRun(bool isClear) {
    const CDBBattle& run = RunRecord::BattleData();
    txtClearResult->SetText(STR::To(isClear ? "TXT_POPUP_BATTLE_RESULT_CLEAR" : "TXT_POPUP_BATTLE_RESULT_TITLE"));
    btnEnhance->SetActive(!isClear);
    goHard->SetActive(Selection::IsHard());
    txtChapter->SetText(STR::To("TXT_CHAPTER_NAME_", run.playChapter));
    txtFloor->SetActive(!RunRecord::IsSurvival());
    txtFloor->SetText(RunFigures::Floor(run.playZoneIndex));
    txtRecordValue->SetText(RunFigures::Lines(run.fClearTime, static_cast<float>(run.playerLevel), run.fContinue,
                                              run.fTotalDamage, run.fTotalDamaged, run.fTotalHeal));
    const BattleMissions& missions = MissionManager::Instance().listActiveMisison();
    txtStage->SetActive(ShowMissions(missions));
    txtStage->SetText(StageName(missions.front().nMissionGroupIndex));
}

void UIPopupBattleResult::ShowRewardIcons() {
    // Icons from an earlier showing would otherwise stay beside the new ones.
    grid->DestroyChildren();
    const Rewards won = ItemsWon();
    // Coins are not part of the item list, so a run that won coins alone must still count as one
    // with loot.
    const bool isCoinWon = BattleRewards::GetCoinCount() > 0;
    if (isCoinWon) iconAssets->GetMaterial(grid)->SetData(eTOTAL_INDEX::COIN, BattleRewards::GetCoinCount());
    for (const Reward& item : won) iconAssets->GetItem(grid)->SetData(item.index, item.count);
    // An empty well looks broken, so a run without loot says so instead.
    const bool isAnythingWon = isCoinWon || !won.empty();
    goFound->SetActive(isAnythingWon);
    goNothingFound->SetActive(!isAnythingWon);
}

Task UIPopupBattleResult::coCountExperience() {
    int level = RunRecord::BattleData().startAccountLv;
    auto from = static_cast<float>(RunRecord::BattleData().startAccountExp);
    float target = from + static_cast<float>(RunRecord::BattleData().get_accountExp);
    // The state before the run stands for kCountDelaySeconds before it starts to move. If no
    // experience was won, the loop below does not run at all.
    ShowExperience(level, from);
    co_await Wait::Seconds(kCountDelaySeconds);

    for (float current = from, share = 0; current < target;) {
        share += Time::Delta() * kCountSpeed;
        // Landing exactly on the target once the share is full is what ends the loop, whatever the
        // rounding of the steps before.
        current = share >= 1 ? target : Math::Lerp(from, target, share);
        // The last level needs nothing and leads nowhere: the account stops there, and so does the count.
        if (const auto needed = static_cast<float>(ExpToLeave(level)); needed > 0 && current >= needed) {
            // Starts the next level from 0 with the remainder as its target. With 80 at the start,
            // 100 won and 100 needed, the target is 180; at 100 the level rises and the count goes
            // on from 0 to 80. What a frame overshoots is not lost, since the remainder is taken
            // from the target and not from the current value. A level filled exactly leaves a
            // target of 0 and ends the count there.
            from = current = share = 0;
            target -= needed;
            ++level;
        }
        ShowExperience(level, current);
        co_await Wait::Frame();
    }
}

void UIPopupBattleResult::ShowExperience(int level, float exp) {
    txtAccountLv->SetText(ToText(level));
    // The last level has nothing left to fill: a full bar that says so.
    if (const int need = ExpToLeave(level); need <= 0) {
        txtAccountExp->SetText(STR::To("TXT_POPUP_COMPOSE_MAXLV"));
        sldExp->SetRange(0, 1);
        sldExp->SetValue(1);
        return;
    }
    txtAccountExp->SetText(Format("{0}/{1}", Math::ToInt(exp), ExpToLeave(level)));
    sldExp->SetRange(0, static_cast<float>(ExpToLeave(level)));
    sldExp->SetValue(exp);
}

} // namespace game
