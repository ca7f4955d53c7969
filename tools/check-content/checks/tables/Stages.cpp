/*
 * Follows the links that a run through the game depends on: from chapter to stage group to stages,
 * from stage to wave sets to placed monsters, and from monster to its resources and sounds. Each
 * table is walked by itself, and a link is reported at the row that holds it. Helpers that follow
 * a link further therefore skip a missing row, as another check already reports it. Many rules
 * depend on a type column, so a row is held only to what its type uses.
 */
#include "check-content/checks/tables/RowCheck.h"
#include "engine/content/Resources.h"
#include "engine/text/Text.h"

namespace check {
namespace {

constexpr int kFloorsInChapter = 51, kMissionsInChapter = 10;
constexpr int kSurvivalChapter = 1000;
/// An `m_itemtype` that names an ability rather than an item.
constexpr int kAbilityReward = 2;

/// Whether every set that the stage may draw is sure to place a monster of this type.
bool SurelyHolds(const Data_StageRow& stage, eMONSTR_TYPE type) {
    // A placement counts only with a chance of 999 or more and a monster row of the wanted type.
    // An index without a monster row is simply not sure here; MonsterTables reports it.
    const auto isSure = [&](const Data_Wave_MonRow* placed) {
        const auto* monster = _DATA_MONSTER().GetRow(placed->m_MonsterIndex);
        return placed->m_Chance >= 999 && monster && monster->m_Type == type;
    };
    const auto& sets = _DATA_WAVE_GROUP().Group(stage.m_LinkWaveGroup);
    // all_of is true for an empty list, so without the first test a stage with no sets would pass
    // as having a sure boss. Each set needs its own: if one set places the boss at 999 and another
    // at 500, the result is false.
    return !sets.empty() && std::ranges::all_of(sets, [&](const Data_Wave_GroupRow* set) {
        return std::ranges::any_of(_DATA_WAVE_MON().Group(set->m_LinkWaveMon), isSure);
    });
}

// Judges each value by itself, over all sets that the stage may draw. A stage without sets passes.
bool WavesAreNumbered(const Data_StageRow& stage) {
    for (const auto* set : _DATA_WAVE_GROUP().Group(stage.m_LinkWaveGroup)) {
        for (const auto* placed : _DATA_WAVE_MON().Group(set->m_LinkWaveMon)) {
            const int wave = engine::ParseInt(placed->m_RespawnGroup).value_or(0);
            // Text that is no number becomes 0 and fails the first test. Writing the number back
            // catches other spellings: "2" passes, "02" does not.
            if (wave < 1 || std::to_string(wave) != placed->m_RespawnGroup) return false;
        }
    }
    return true;
}

void CheckStage(const Data_StageRow& row, const RowCheck& check) {
    using enum eFLOOR_TYPE;
    check.Names(CELL(m_TableGroup), _DATA_STAGEGROUP());
    check.That(CELL(m_SceneName), engine::Resources::Find("Scenes/" + row.m_SceneName, ".xml").has_value(),
               "there is no such scene");
    check.Sound(CELL(m_BGM));
    check.OneOf(CELL(m_ZoneType), {0, 1, 2, 3, 8, 9, 10, 50});
    check.OneOf(CELL(m_RespawnType), {0, 1});
    // The row's own maximum is the upper bound, so a minimum of 5 with a maximum of 3 is reported,
    // and so is any minimum if the maximum is negative.
    check.Within(CELL(m_ClearCrystalMin), 0, row.m_ClearCrystalMax);
    // "0" stands for no waves. The boss and elite rules below still apply to such a stage.
    if (row.m_LinkWaveGroup != "0") check.NamesDraw(CELL(m_LinkWaveGroup), _DATA_WAVE_GROUP());
    if (row.m_DroneShopRate > 0) check.NamesDraw(CELL(m_DroneShopGroup), _DATA_DRONE_STAGESHOP());

    if (row.m_ZoneType == BATTLE_RESPAWN || row.m_ZoneType == BATTLE_RESPAWN_HEAL)
        check.That(CELL(m_LinkWaveGroup), WavesAreNumbered(row), "its monsters' m_RespawnGroup must be 1, 2, 3...");
    if (row.m_ZoneType == BATTLE_BOSS)
        check.That(CELL(m_LinkWaveGroup), SurelyHolds(row, eMONSTR_TYPE::BOSS), "each of its sets needs a sure boss");
    if (row.m_ZoneType == BATTLE_ELITE)
        check.That(CELL(m_LinkWaveGroup), SurelyHolds(row, eMONSTR_TYPE::ELITE), "each of its sets needs a sure elite");
    // The two rewards below are checked only for a stage that has a first reward. A rule for all
    // stages must go above this line.
    if (row.m_LinkReward1 <= 0) return;
    check.NamesDraw(CELL(m_LinkReward1), _DATA_STAGE_REWARD());
    check.NamesDraw(CELL(m_NoMissReward), _DATA_STAGE_REWARD());
    check.NamesDraw(CELL(m_AdsReward), _DATA_STAGE_ADS_REWARD());
}

// Checks one playthrough of a chapter, normal or hard, by its stage group. The length, the types
// of the first and last stage and the missions are fixed only for ordinary chapters.
void CheckRun(const Cell<int>& group, bool isOrdinary, const RowCheck& check) {
    check.Names(group, _DATA_STAGEGROUP());
    check.NamesGroup(group, _DATA_STAGE());
    const auto& stages = _DATA_STAGE().Group(group.value);
    // An empty group is already reported by NamesGroup, and front() and end() - 1 below need at
    // least one stage.
    if (!isOrdinary || stages.empty()) return;

    check.That(group, stages.size() == kFloorsInChapter, "an ordinary chapter has 51 stages");
    check.That(group, stages.front()->m_ZoneType == eFLOOR_TYPE::BATTLE_START, "its first stage must be of type 0");
    const auto firstBoss = std::ranges::find(stages, eFLOOR_TYPE::BATTLE_BOSS, &Data_StageRow::m_ZoneType);
    // The search stops at the first boss, so one comparison covers both halves of the rule. A boss
    // at index 20 of 51 stops it too early, and a run without a boss yields end(); only a sole
    // boss at index 50 matches.
    check.That(group, firstBoss == stages.end() - 1, "its last stage, and no other, must be of type 10");
    if (const auto* row = _DATA_STAGEGROUP().GetRow(group.value))
        check.That(group, _DATA_STAGE_MISSION().Group(row->m_stageMissionGroup).size() == kMissionsInChapter,
                   "it needs 10 rows of missions");
}

void CheckChapter(const Data_ChapterRow& row, const RowCheck& check) {
    const bool isOrdinary = row.m_ChapterType == 0;
    // Each key needs the one before it: 7 is reported if there is no 6. Keys 1 and 1000 are exempt
    // because they start the two sequences, so 1001 in turn needs 1000.
    check.That(CELL(m_UniqueIndex),
               row.m_UniqueIndex == 1 || row.m_UniqueIndex == kSurvivalChapter ||
                   _DATA_CHAPTER().GetRow(row.m_UniqueIndex - 1),
               "chapters count from 1 without gaps");
    CheckRun(CELL(m_LinkStageGroup), isOrdinary, check);
    CheckRun(CELL(m_HardModGroup), isOrdinary, check);
    if (row.m_Unlock != 0) check.Names(CELL(m_Unlock), _DATA_CHAPTER());
    if (row.m_LinkChapter != 0) check.Names(CELL(m_LinkChapter), _DATA_CHAPTER());
    check.NamesGroup(CELL(m_LinkCharLv), _DATA_CHAR_LEVEL());
    check.Text("TXT_CHAPTER_NAME_", row.m_UniqueIndex);
    if (!isOrdinary) return;
    // Chapter 5 must use stage group 5. The hard group has no such rule and is free to have
    // another number.
    check.That(CELL(m_LinkStageGroup), row.m_LinkStageGroup == row.m_UniqueIndex, "it must equal the key");
    check.Text("TXT_CHAPTER_TITLE_", row.m_UniqueIndex);
    check.Text("TXT_CHAPTER_INFO_", row.m_UniqueIndex);
    check.Picture(CELL(m_icon));
}

void CheckDroneProduct(const Data_Drone_StageShopRow& row, const RowCheck& check) {
    check.Positive(CELL(m_UniqueIndex));
    if (row.m_itemtype == kAbilityReward) {
        check.Names(CELL(m_ItemIndex), _DATA_ABILITY());
    } else {
        check.Names(CELL(m_ItemIndex), _DATA_ITEM());
    }
    const auto& group = _DATA_DRONE_STAGESHOP().Group(row.m_DroneShopGroup);
    // The sum belongs to the group, so only its first row goes on to report it. Otherwise a wrong
    // total would appear once for every product in the group.
    if (group.front() != &row) return;
    int total = 0;
    for (const auto* product : group) total += product->m_Chance;
    // Shares of 60000 and 30000 add up to 90000 and are reported. Changing one product's share
    // means changing another's in the same group.
    check.That(total == 100000, fmt::format("this group's shares add up to {}; make that 100000", total));
}

void CheckDungeon(const Data_DailyDungeonRow& row, const RowCheck& check) {
    check.Names(CELL(m_LinkChapter), _DATA_CHAPTER());
    const Data_ChapterRow* chapter = _DATA_CHAPTER().GetRow(row.m_LinkChapter);
    // A missing chapter passes here, since Names above has reported it and a second message would
    // add nothing.
    check.That(CELL(m_LinkChapter), !chapter || chapter->m_ChapterType == 1, "a dungeon needs a chapter of type 1");
    check.Text(CELL(m_Name));
    check.Text(CELL(m_Content));
    for (const auto& cell :
         {CELL(m_Reward1), CELL(m_Reward2), CELL(m_Reward3), CELL(m_Enter_Type1), CELL(m_Enter_Type2)})
        check.Grant(cell);
    const auto day = engine::ParseInt(row.m_ActiveDay);
    check.That(CELL(m_ActiveDay), day && *day <= 6, "use 0 to 6, or -1 for every day");
}

} // namespace

CONTENT_CHECK(StageTables) {
    RequireRows(problems, _DATA_BATTLE(), {1});
    EachRow(problems, _DATA_CHAPTER(), CheckChapter);
    EachRow(problems, _DATA_STAGE(), CheckStage);
    // Numbers start at 0 in each group, so the 51 stages of an ordinary chapter are 0 to 50 in
    // file order.
    RequireLevels(problems, _DATA_STAGE(), &Data_StageRow::m_StageNum, 0);
    EachRow(problems, _DATA_DRONE_STAGESHOP(), CheckDroneProduct);
    EachRow(problems, _DATA_DAILYDUNGEON(), CheckDungeon);

    EachRow(problems, _DATA_STAGEGROUP(), [](const auto& row, const RowCheck& check) {
        check.NamesGroup(CELL(m_stageMissionGroup), _DATA_STAGE_MISSION());
        check.Names(CELL(m_stageMissionReward), _DATA_STAGE_MISSION_REWARD());
    });
    EachRow(problems, _DATA_STAGE_REWARD(), [](const auto& row, const RowCheck& check) {
        check.Grant(CELL(m_ItemIndex));
        check.Positive(CELL(m_Count));
    });
    EachRow(problems, _DATA_STAGE_ADS_REWARD(), [](const auto& row, const RowCheck& check) {
        check.OneOf(CELL(m_itemtype), {1, kAbilityReward});
        // The index is looked up in a different table for each type. The return keeps an ability's
        // index from being tested as a grant as well.
        if (row.m_itemtype == kAbilityReward) return check.Names(CELL(m_ItemIndex), _DATA_ABILITY());
        check.Grant(CELL(m_ItemIndex));
    });
    RequireCounting(problems, _DATA_STAGE_CHAPTER_STORY());
    EachRow(problems, _DATA_STAGE_CHAPTER_STORY(),
            [](const auto& row, const RowCheck& check) { check.Text(CELL(m_Intro_Desc)); });
}

CONTENT_CHECK(MonsterTables) {
    EachRow(problems, _DATA_WAVE_GROUP(), [](const auto& row, const RowCheck& check) {
        check.NamesGroup(CELL(m_LinkWaveMon), _DATA_WAVE_MON());
        // Only an empty cell means no object here; a "0" would be looked up as a template.
        if (!row.m_WaveObjectResource.empty()) check.Template(CELL(m_WaveObjectResource));
    });
    EachRow(problems, _DATA_WAVE_MON(), [](const auto& row, const RowCheck& check) {
        check.Names(CELL(m_MonsterIndex), _DATA_MONSTER());
        // The group matters only to a monster that can drop something, so with a chance of 0 the
        // cell may hold anything.
        if (row.m_ItemDropChance > 0) check.NamesGroup(CELL(m_ItemLinkTable), _DATA_STAGE_REWARD());
    });
    EachRow(problems, _DATA_MONSTER(), [](const auto& row, const RowCheck& check) {
        check.Positive(CELL(m_Hp));
        // The bounds are enumerators, so a type added after GIMMICK is refused until this line is
        // changed. The message shows the types as numbers.
        check.Within(CELL(m_Type), eMONSTR_TYPE::NORMAL, eMONSTR_TYPE::GIMMICK);
        check.Names(CELL(m_Resource), _DATA_MON_RESOURCE());
    });
    EachRow(problems, _DATA_MON_RESOURCE(), [](const auto& row, const RowCheck& check) {
        check.Template(CELL(m_Resource));
        // These columns hold sound keys, and each may be left empty or "0".
        for (const auto& cell : {CELL(m_FX_Mov), CELL(m_FX_Atk1), CELL(m_FX_Atk2), CELL(m_FX_Atk3), CELL(m_FX_Dead)})
            check.Sound(cell);
    });
    // The last key seen in each group, so the rows of different groups may be mixed in the file.
    std::map<std::string, std::string> lastKeys;
    EachRow(problems, _DATA_MONSTER_AI(), [&](const auto& row, const RowCheck& check) {
        // exchange stores this row's key and returns the one before it. A group's first row is
        // compared with an empty string, which sorts before any other. Equal keys fail, and so
        // does "a_10" after "a_9", because '1' sorts before '9'; "a_09" and "a_10" pass.
        check.That(CELL(m_UniqueIndex), std::exchange(lastKeys[row.m_group], row.m_UniqueIndex) < row.m_UniqueIndex,
                   "steps run in the text order of their keys: keep them in it, and pad numbers with zeros");
    });
}

} // namespace check
