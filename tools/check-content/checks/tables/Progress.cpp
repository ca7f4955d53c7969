#include "account/events/CDBEvent.h"
#include "account/missions/MissionManager.h"
#include "account/passes/CDBSpecialPackage.h"
#include "account/quests/CDBQuest.h"
#include "check-content/checks/tables/RowCheck.h"

// A mistake in these tables sets a goal that cannot be reached, or pays nothing for one.

namespace check {
namespace {

template <class Row>
void RequireCountingTo(Problems& problems, const Table<Row>& table, int last) {
    RequireCounting(problems, table);
    WholeTable(problems, table).That(table.Count() == last, fmt::format("the game expects rows 1 to {}", last));
}

void CheckReward(const RowCheck& check, const Cell<int>& grant, const Cell<int>& count) {
    check.Grant(grant);
    check.Positive(count);
}

void CheckQuests(Problems& problems) {
    using enum eQUEST_TRIGGER;
    std::map<int, int> stepsOfGroup;
    int dailyPoints = 0;
    EachRow(problems, _DATA_QUEST(), [&](const auto& row, const RowCheck& check) {
        const auto trigger = static_cast<eQUEST_TRIGGER>(row.m_trigger);
        check.Within(CELL(m_trigger), static_cast<int>(char_levelUp), static_cast<int>(character_enhance));
        check.That(CELL(m_trigger), trigger != char_levelUp && trigger != accountLv && trigger != talentLv,
                   "nothing fires it; use another");
        check.OneOf(CELL(m_type), {CDBQuest::kDaily, CDBQuest::kAchievement});
        check.Text(CELL(m_name));
        check.Positive(CELL(m_targetCount));
        check.Positive(CELL(m_reward_count_1));

        const int step = ++stepsOfGroup[row.m_group];
        check.That(CELL(m_step), row.m_step == step, fmt::format("a group's steps count from 1; use {}", step));
        if (row.m_type != CDBQuest::kDaily) return check.Grant(CELL(m_reward_id_1));
        check.That(CELL(m_group), step == 1, "a daily quest needs a group of its own");
        if (row.m_openChapter == 0) dailyPoints += row.m_reward_count_1;
    });
    constexpr int kLastBox = CDBQuest::kBoxCount * CDBQuest::kPointsPerBox;
    WholeTable(problems, _DATA_QUEST())
        .That(dailyPoints >= kLastBox, fmt::format("a new player's daily quests must give {} points", kLastBox));

    RequireCountingTo(problems, _DATA_QUEST_BOX(), CDBQuest::kBoxCount);
    EachRow(problems, _DATA_QUEST_BOX(), [](const auto& row, const RowCheck& check) {
        CheckReward(check, CELL(m_reward_id_1), CELL(m_reward_count_1));
        if (row.m_reward_count_2 != 0) CheckReward(check, CELL(m_reward_id_2), CELL(m_reward_count_2));
        if (row.m_reward_count_3 != 0) CheckReward(check, CELL(m_reward_id_3), CELL(m_reward_count_3));
    });
}

void CheckMission(const RowCheck& check, const Cell<int>& type, const Cell<int>& condition) {
    using namespace MissionType;
    check.Within(type, kFinish, kKills);
    if (type.value == kFinishWithAbility || type.value == kLearnAbility) check.Names(condition, _DATA_ABILITY());
    if (type.value == kWearItem) check.Names(condition, _DATA_ITEM());
    if (type.value == kFewerHitsThan || type.value == kWithinSeconds || type.value == kKills) check.Positive(condition);
}

void CheckMissions(Problems& problems) {
    RequireLevels(problems, _DATA_STAGE_MISSION(), &Data_Stage_MissionRow::m_missionIndex, 1);
    std::map<int, int> lastFloorOfGroup;
    EachRow(problems, _DATA_STAGE_MISSION(), [&](const auto& row, const RowCheck& check) {
        check.OneOf(CELL(m_startfloor), {std::exchange(lastFloorOfGroup[row.m_group], row.m_endfloor) + 1});
        check.That(CELL(m_endfloor), row.m_endfloor >= row.m_startfloor, "it must not lie before the first floor");
        check.NamesGroup(CELL(m_linkBoxReward), _DATA_REWARD());
        CheckMission(check, CELL(m_missionType01), CELL(m_missionValue01));
        CheckMission(check, CELL(m_missionType02), CELL(m_missionValue02));
        CheckMission(check, CELL(m_missionType03), CELL(m_missionValue03));
    });
    EachRow(problems, _DATA_STAGE_MISSION_REWARD(), [](const auto& row, const RowCheck& check) {
        for (const auto& box : {CELL(m_rewardIndex01), CELL(m_rewardIndex02), CELL(m_rewardIndex03)}) {
            check.NamesGroup(box, _DATA_REWARD());
        }
    });
}

void CheckPasses(Problems& problems) {
    constexpr int kWeek = 7;
    const auto checkDay = [](const auto& row, const RowCheck& check) {
        check.NamesGroup(CELL(m_RewardGroupIndex), _DATA_REWARD());
    };
    RequireCountingTo(problems, _DATA_ATTENDANCE(), kWeek);
    EachRow(problems, _DATA_ATTENDANCE(), checkDay);
    RequireCountingTo(problems, _DATA_SHOP_SPECIALPACKAGE(), CDBSpecialPackage::kRewardDays);
    EachRow(problems, _DATA_SHOP_SPECIALPACKAGE(), checkDay);

    RequireCounting(problems, _DATA_BATTLEPASS_GROUP());
    int pointsBefore = 0;
    EachRow(problems, _DATA_BATTLEPASS_GROUP(), [&](const auto& row, const RowCheck& check) {
        check.That(CELL(m_NeedPoint), row.m_NeedPoint > pointsBefore, "each tier needs more than the one before");
        pointsBefore = row.m_NeedPoint;
        CheckReward(check, CELL(m_ItemIndex1), CELL(m_ItemValue1));
        CheckReward(check, CELL(m_ItemIndex2), CELL(m_ItemValue2));
        CheckReward(check, CELL(m_ItemIndex3), CELL(m_ItemValue3));
    });
}

void CheckDrone(Problems& problems) {
    RequireCounting(problems, _DATA_DRON());
    EachRow(problems, _DATA_DRON(), [](const auto& row, const RowCheck& check) {
        check.Names(CELL(m_UniqueIndex), _DATA_CHAPTER());
        check.Positive(CELL(m_time));
        check.Positive(CELL(m_returnTicketCount));
        check.NamesGroup(CELL(m_rewardFixedGroup), _DATA_DRON_REWARDFIXED());
        check.NamesGroup(CELL(m_rewardAdditionalGroup), _DATA_DRON_REWARDADDITIONAL());
    });
    EachRow(problems, _DATA_DRON_REWARDFIXED(), [](const auto& row, const RowCheck& check) {
        CheckReward(check, CELL(m_itemId), CELL(m_min));
        check.That(CELL(m_max), row.m_max >= row.m_min, "it must not be below m_min");
    });
    EachRow(problems, _DATA_DRON_REWARDADDITIONAL(), [](const auto& row, const RowCheck& check) {
        CheckReward(check, CELL(m_itemId), CELL(m_value));
        check.Within(CELL(m_rate), 1, 10000);
    });
}

void CheckHunts(Problems& problems) {
    EachRow(problems, _DATA_STAGE_WANTED(), [](const auto& row, const RowCheck& check) {
        check.Names(CELL(m_UniqueIndex), _DATA_CHAPTER());
        check.OneOf(CELL(m_wantedChapter), {row.m_UniqueIndex});
        check.Text(CELL(m_wantedStageName));
        check.Text(CELL(m_wantedTargetName));
        check.Picture(CELL(m_wantedTargetImage));
        if (row.m_rewardChance01 > 0) check.Grant(CELL(m_rewardItem01));
        if (row.m_rewardChance02 > 0) check.Grant(CELL(m_rewardItem02));
        if (row.m_rewardChance03 > 0) check.Grant(CELL(m_rewardItem03));
    });
}

void CheckEvent(const Data_EventRow& row, const RowCheck& check) {
    using namespace CDBEvent;
    check.Date(CELL(m_dateStart));
    check.Date(CELL(m_dateEnd));
    check.That(CELL(m_dateEnd), Date::Parse(row.m_dateEnd) >= Date::Parse(row.m_dateStart), "it lies before the start");
    if (row.m_UniqueIndex >= kDroneBattery && row.m_UniqueIndex <= kNewYear) {
        check.OneOf(CELL(m_type), {row.m_UniqueIndex - kDroneBattery + 1});
    }
    if (row.m_UniqueIndex == kDroneBattery) check.OneOf(CELL(m_group), {1});
    if (!CELL(m_LobbyObject).IsNone()) check.Template(CELL(m_LobbyObject));

    const auto kind = static_cast<Kind>(row.m_type);
    if (kind == Kind::GrowUp) return check.NamesGroup(CELL(m_group), _DATA_EVENT_GROWUP());
    if (kind == Kind::NewYear) return check.Positive(CELL(m_ObjectMax));
    check.NamesGroup(CELL(m_group), _DATA_EVENT_REWARDGROUP());
    check.Names(CELL(m_eventItemIndex), _DATA_ITEM());
    CheckReward(check, CELL(m_exchangeItemIndex), CELL(m_exchangeRate));
    const Data_Stage_RewardRow* drop = _DATA_STAGE_REWARD().GetRow(row.m_stageRewardIndex);
    check.That(CELL(m_stageRewardIndex), drop && drop->m_ItemIndex == row.m_eventItemIndex,
               "name a row of Data_Stage_Reward that gives the event's item");
}

void CheckEvents(Problems& problems) {
    using namespace CDBEvent;
    RequireRows(problems, _DATA_EVENT(), {kDroneBattery, kGrowUp, kThanksgiving, kChristmas, kNewYear});
    EachRow(problems, _DATA_EVENT(), CheckEvent);
    EachRow(problems, _DATA_EVENT_REWARDGROUP(), [](const auto& row, const RowCheck& check) {
        CheckReward(check, CELL(m_reward), CELL(m_count));
        if (_DATA_EVENT_REWARDGROUP().Group(row.m_group).front() == &row) return;
        const auto* before = _DATA_EVENT_REWARDGROUP().GetRow(row.m_UniqueIndex - 1);
        check.That(before && before->m_group == row.m_group && before->m_targetCount < row.m_targetCount,
                   "a group's tiers need consecutive keys and rising targets");
    });
    EachRow(problems, _DATA_EVENT_GROWUP(), [](const auto& row, const RowCheck& check) {
        check.Within(CELL(m_Type), kEnchants, kMissionsDone);
        check.Positive(CELL(m_targetCount));
        check.Text(CELL(m_Name));
        CheckReward(check, CELL(m_reward), CELL(m_count));
    });
    RequireRows(problems, _DATA_EVENT_LUCKYBAG_REWARD(), {1});
    EachRow(problems, _DATA_EVENT_LUCKYBAG_REWARD(),
            [](const auto& row, const RowCheck& check) { CheckReward(check, CELL(m_Reward), CELL(m_Count)); });
}

} // namespace

CONTENT_CHECK(ProgressTables) {
    CheckQuests(problems);
    CheckMissions(problems);
    CheckPasses(problems);
    CheckDrone(problems);
    CheckHunts(problems);
    CheckEvents(problems);
}

} // namespace check
