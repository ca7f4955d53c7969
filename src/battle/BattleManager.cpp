/*
 * Turns a chosen chapter and zone, or the stored record of an earlier run, into a loaded map, then
 * steps the run from stage to stage and back to the lobby. New and continued runs both pass
 * through `RunBattle`, which takes its input from `RunRecord::BattleData()`, so the record has to
 * be filled first. Table rows and the stage list are looked up from that record into
 * `RunRecord::Run()`. The record is saved when a run starts, when it moves on to a next stage and
 * when it ends.
 */
#include "battle/BattleManager.h"

#include "account/Account.h"
#include "account/Energy.h"
#include "account/GameManager.h"
#include "account/Selection.h"
#include "account/missions/MissionManager.h"
#include "app/NetworkBase.h"
#include "app/ServiceManager.h"
#include "app/navigation/PanelManager.h"
#include "app/navigation/SceneLoadManager.h"
#include "battle/BattleReferee.h"
#include "battle/BattleRewards.h"
#include "data/TableExtensions.h"
#include "stage/effects/EffectManager.h"
#include "units/monsters/MonsterBase.h"
#include "units/player/PlayerBase.h"
#include "units/projectiles/BaseBullet.h"

namespace game::BattleManager {
namespace {

using namespace TableManager;

constexpr int kLuckyBagEvent = 1005;

const Rows<Data_StageRow>& StagesOfRun() {
    return TableExtensions::GetListForStage(_DATA_STAGE(), RunRecord::BattleData().stageGroup);
}

// The list is cleared before the connection is checked, so an offline run has no events instead of
// those of the run before.
void CollectEvents() {
    RunRecord::Run().listEventRow.clear();
    if (!NetworkBase::isConnect()) return;
    for (const Data_EventRow& event : _DATA_EVENT()) {
        const auto lastDay = Date::Parse(event.m_dateEnd);
        // The end date itself still counts: an event whose last day is the 10th is taken until the
        // 11th begins. A date that cannot be parsed leaves the event out.
        if (event.m_eventDataType != 0 && lastDay && ServiceManager::TIME() < *lastDay + Span::FromDays(1))
            RunRecord::Run().listEventRow.push_back(&event);
    }
}

/// Stars go to the run's own stage group, whichever one the lobby showed last.
void FollowMissions(bool isContinue) {
    MissionManager& missions = MissionManager::Instance();
    missions.Init();
    missions.SetCurrentMission(missions.GetData(RunRecord::BattleData().stageGroup));
    if (isContinue) missions.SetMission(RunRecord::BattleData().playZoneIndex);
}

// The exchange notes the new chapter and compares the old one in a single step. Playing chapter 3
// after chapter 3 keeps the loaded monsters and effects; going from 3 to 4 releases them.
void ReleaseOtherChapter() {
    if (std::exchange(RunRecord::Run().prevChapter, RunRecord::BattleData().playChapter) ==
        RunRecord::BattleData().playChapter)
        return;
    MonsterBase::ReleasAll();
    EffectManager::GC();
}

// Shuffles only within runs of neighbouring rows that share a random group; group 0 stays in
// place. With groups 0, 5, 5, 0, index 1 swaps with 1 or 2, and index 2 only with itself. The end
// from `GetSameGroup` lies one past the group, so this relies on `Random::Range` leaving out its
// upper bound.
std::vector<int> DrawStageOrder() {
    const auto& rows = StagesOfRun();
    std::vector<int> order;
    for (const Data_StageRow* row : rows) order.push_back(row->m_UniqueIndex);
    for (int i = 0; i < std::ssize(rows); ++i) {
        const int group = rows[i]->m_RandomGroup;
        if (group != 0) std::swap(order[i], order[Random::Range(i, GetSameGroup(rows, group, i))]);
    }
    return order;
}

/// Finds the record's chapter and stages in the tables.
bool FindRows(bool isContinue) {
    const auto fail = [](const std::string& reason) {
        Log::Error(reason);
        return false;
    };
    RunRecord::RunData& run = RunRecord::Run();
    const CDBBattle& record = RunRecord::BattleData();
    run.dataChapter = _DATA_CHAPTER().GetRow(record.playChapter);
    if (!run.dataChapter) return fail(fmt::format("chpater is not found : {}", record.playChapter));

    SetStageList(run.dataStageList, isContinue);
    // A freshly drawn order has the right size by construction, so this catches a continued run
    // whose saved order no longer fits the table.
    if (run.dataStageList.size() != StagesOfRun().size())
        return fail(fmt::format("stagelist is not init : {}", record.stageGroup));

    // The whole list is checked for missing rows, not just the present zone, because `NextBattle`
    // later takes the following row without looking. An empty list fails here too, as no zone lies
    // within it.
    const int zone = record.playZoneIndex;
    if (zone < 0 || zone >= std::ssize(run.dataStageList) || std::ranges::count(run.dataStageList, nullptr) > 0)
        return fail(fmt::format("dataStage is not found : {}/{}", record.playChapter, zone));
    run.dataStage = run.dataStageList[zone];
    run.dataCharLevelList = TableExtensions::GetList(_DATA_CHAR_LEVEL(), run.dataChapter->m_LinkCharLv);
    return true;
}

// Adds everything up first and hands it over in one go, so that the level-ups are worked out in a
// single call of `AddExp`.
void GrantSkippedExperience(int firstStage) {
    int sum = 0;
    for (const Data_StageRow* row : StagesOfRun()) {
        if (row->m_StageNum < firstStage) sum += BattleRewards::ClearExp(*row);
    }
    BattleRewards::AddExp(static_cast<float>(sum));
}

} // namespace

void StartBattle(int chapterTableIndex, bool isCount, int nStage, bool isContinue, bool isUseEnergy, bool addExp) {
    Selection::SetSelectChapter(chapterTableIndex);
    Selection::SetSelectStage(nStage);
    RunRecord::Run().needAbilityLoad = false;

    // Replaces the whole record, so each field of the new run must be set after this line.
    CDBBattle& record = RunRecord::BattleData() = CDBBattle::New();
    record.playChapter = chapterTableIndex;
    record.isHardMode = Selection::IsHard();
    // For an unknown chapter the stage group keeps its default; `FindRows` then misses the same
    // row and `RunBattle` returns false.
    if (const Data_ChapterRow* chapter = _DATA_CHAPTER().GetRow(chapterTableIndex))
        record.stageGroup = record.isHardMode ? chapter->m_HardModGroup : chapter->m_LinkStageGroup;
    record.playZoneIndex = nStage;
    record.isBattle = true;
    record.startAccountExp = GameManager::ACCOUNT::Exp();
    record.startAccountLv = GameManager::ACCOUNT::Lv();

    MissionManager::ResetBattleData();
    if (isCount) AddStageCount(chapterTableIndex, record.isHardMode ? 2 : 1);
    // The experience has to wait for `RunBattle`, since `AddExp` reads the level list that
    // `FindRows` fills in.
    if (RunBattle(isContinue, isUseEnergy) && addExp && nStage > 0) GrantSkippedExperience(nStage);
}

// The rows are looked up before anything is paid or saved, so a run that the tables refuse costs
// no energy and leaves the stored record as it was.
bool RunBattle(bool isContinue, bool isUseEnergy) {
    CollectEvents();
    ReleaseOtherChapter();
    FollowMissions(isContinue);
    if (!FindRows(isContinue)) return false;

    const Data_ChapterRow& chapter = *RunRecord::Run().dataChapter;
    if (isUseEnergy && chapter.m_ChapterType == 0) GameManager::ENERGY::UseEnergy(chapter.m_EnergyUse);
    // In the same frame as what the run cost, so that a kill while it loads leaves a run to continue.
    RunRecord::BattleData().Save();
    InitEventObjectNum(isContinue);
    RunRecord::Run().m_isMisisonCount = true;
    SceneLoadManager::Instance().Load(RunRecord::Run().dataStage->m_SceneName);
    return true;
}

// Abilities are marked for loading only if the run could be built. A refusal overwrites the stored
// run with a new record, so there is nothing left of it to go on with.
void ContinueBattle(bool tf) {
    if (tf) {
        RunRecord::Run().needAbilityLoad = RunBattle(true, false);
    } else {
        RunRecord::BattleData() = CDBBattle::New();
        RunRecord::BattleData().Save();
    }
}

// Setting `isCheck` lets the referee's clock run. The state moves only from `READY`, so a call in
// another state, such as `REVIVE`, does not force the fight back on.
void StartBattle() {
    RunRecord::Run().isCheck = true;
    if (RunRecord::BattleState() == eBATTLE_STATE::READY) BattleState::SetState(eBATTLE_STATE::BATTLE);
}

bool NextBattle() {
    RunRecord::RunData& run = RunRecord::Run();
    const auto current = std::ranges::find(run.dataStageList, run.dataStage);
    // Goes up even when no stage follows: after the last of five stages, index 4 becomes 5 and the
    // function returns false without saving.
    ++RunRecord::BattleData().playZoneIndex;
    // At the last stage the distance to the end is 1, and it is 0 if the present stage is not in
    // the list; both mean that there is no next one.
    if (run.dataStageList.end() - current < 2) return false;

    run.dataStage = *std::next(current);
    if (const Ref<PlayerBase> player = PlayerBase::Main()) RunRecord::BattleData().playerCurrentHp = player->Hp();
    RunRecord::BattleData().Save();
    return true;
}

void ExitBattle(PANEL panel) {
    // The chapter row is null if no run was built or its chapter was not found, and the lobby then
    // opens on its main panel.
    const bool isOrdinary = RunRecord::Run().dataChapter && RunRecord::Run().dataChapter->m_ChapterType == 0;
    PanelManager::Instance().SetPannelLobbyStart(isOrdinary ? panel : PANEL::MAIN);
    // Must be cleared before the save, or the stored record would still show a run in progress.
    RunRecord::BattleData().isBattle = false;
    RunRecord::BattleData().Save();
    BaseBullet::DestroyAll();
    MonsterBase::ReleaseBoss();
    MonsterBase::ReturnAll();
    SceneLoadManager::Instance().Load(GameManager::SCENE_LOBBY);
}

// `order` refers into the record, so a new draw is kept there and reaches the disk with the next
// save. Rows that are gone stay in the list as null, which keeps positions in step with
// `playZoneIndex`; `FindRows` turns such a list down.
void SetStageList(std::vector<const Data_StageRow*>& list, bool isContinue) {
    std::vector<int>& order = RunRecord::BattleData().listStage;
    if (!isContinue || order.empty()) order = DrawStageOrder();
    list.clear();
    for (const int key : order) list.push_back(_DATA_STAGE().GetRow(key));
}

// The result is one past the last matching row: groups 0, 7, 7, 3 from index 1 give 3. If the row
// at `start` is of another group, it returns `start`.
int GetSameGroup(std::span<const Data_StageRow* const> rows, int group, int start) {
    int end = start;
    while (end < std::ssize(rows) && rows[end]->m_RandomGroup == group) ++end;
    return end;
}

// A new run writes the full number to the account at once, so that a continued one can read back
// what is left. Without the event's row, both numbers stay as they are.
void InitEventObjectNum(bool isContinue) {
    if (isContinue) {
        RunRecord::Run().eventObjectNum = GameManager::ACCOUNT::LeftLuckyBagCount();
    } else if (const Data_EventRow* event = _DATA_EVENT().GetRow(kLuckyBagEvent)) {
        RunRecord::Run().eventObjectNum = event->m_ObjectMax;
        GameManager::ACCOUNT::SetLeftLuckyBagCount(event->m_ObjectMax);
    }
}

void MissionCheck(bool isStart) {
    if (isStart) {
        MissionManager::Instance().CheckStartMission(RunRecord::BattleData().playZoneIndex);
    } else {
        MissionManager::Instance().CheckEndMisison(RunRecord::BattleData().playZoneIndex);
    }
}

void AddStageCount(int chapter, int level) {
    Selection::AddTry(chapter, level == 2);
}

int GetStageCount(int chapter, int level) {
    return Selection::Tries(chapter, level == 2);
}

} // namespace game::BattleManager
