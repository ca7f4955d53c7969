/*
 * Checks that the content checks find mistakes and say where they are. Each test writes a faulty
 * resource over or beside the shipped ones, runs one check by its name, and compares the problems
 * returned, which begin with the path and usually the line. Tables are loaded at the start, so a
 * changed table needs a restart before its check runs. The shipped content has to be free of the
 * same problems where a test expects an exact list.
 */
#include "check-content/Check.h"
#include "data/TableManager.h"
#include "engine/content/Resources.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using namespace engine;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;
using ::testing::UnorderedElementsAre;

/// A line added to a shipped table, and what a check must say about it.
struct Mistake {
    std::string_view check, table, line, remedy;
};

// A row of Data_Battle has two fields, so "2" is one short and "2,1,5" one over. The check reports
// the extra field, although the table reader itself accepts a longer line.
constexpr Mistake kMistakes[] = {
    {"TableFormat", "Data_Battle", "2", "has 1 fields"},
    {"TableFormat", "Data_Battle", "2,1,5", "has 3 fields"},
    {"TableFormat", "Data_Battle", "1,0.5", "an earlier row has the key"},
    {"TableFormat", "Data_Account", "2,1.5,60", "energy_max is \"1.5\"; write a whole number"},
    {"ItemTables", "Data_TotalIndex", "777,9,Texture/None,x", "m_Type is 9"},
    {"ItemTables", "Data_TotalIndex", "777,1,Texture/None,x", "no such picture"},
    {"ItemTables", "Data_TotalIndex", "777,11,Texture/None,x", "Data_Item_Box.csv has no row of that group"},
    {"ItemTables", "Data_Reward", "777777,1,500,1", "gives nothing"},
    {"ItemTables", "Data_ItemLevel", "777777,101,77,0,0,0,0,0,0", "this one must be number"},
    {"AbilityTables", "Data_Ability", "307,0,2,,,Texture/None,307,1", "needs one row for level 2"},
    {"GrowthTables", "Data_TalentAcount", "777,1,100", "keys count from 1"},
    {"MonsterTables", "Data_Mon_Resource", "x,Prefabs/None,0,0,0,0,0,Eff_none,0", "Data_Sound.csv has no such row"},
    {"StageTables", "Data_Drone_StageShop", "777777,777,1,21,0,99999,1,10", "add up to 99999"},
    {"Zones", "Data_Stage", "777777,777,Map_Meadow,0,0,0,1,Attic,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0", "no such zone"},
    {"ShopTables", "Data_Shop_Package", "9,TXT_SHOP_1,TXT_SHOP_1,,2,1001,0,TXT_BATTLE_PASS,0", "must equal m_shopKey"},
    {"ProgressTables", "Data_Quest", "777,TXT_QUEST_LOGIN,777,1,2,9,1,0,0,0,2,200,1,MAIN,0", "nothing fires it"},
    {"ProgressTables", "Data_Quest", "777,TXT_QUEST_LOGIN,1,2,1,10,1,0,0,0,4,500,1,MAIN,0", "a group of its own"},
    {"ProgressTables", "Data_Event_RewardGroup", "777,1,11,5000,200,1", "consecutive keys"},
    {"Texts", "String_System", "X|{0}|{0}|{0}|{0}|{0}|{1}|{0}|{0}|{0}|{0}|{0}|{0}|{0}", "m_Deu is \"{1}\""},
    {"Texts", "String_System", "X|a|a|a|a|a|a|a|a|a|a|a|ยิงไปด้านหลังเพิ่มหนึ่งนัด|a", "between its words"},
    {"Texts", "String_System", "X|a|a|a|a|a|a|a|a|Equipo : {0}|a|a|a|a",
     "m_Esp is \"Equipo : {0}\"; it has a space before"},
    {"Texts", "String_System", "X|a|a|a|a|a|a|Total : {0}|a|a|a|a|a|a", "plain space where French puts a no-break one"},
    {"Texts", "String_System", "X|a|a|a|a|a|a|a|a|Ataque +3(4)|a|a|a|a", "no space before a \"(\""},
    // The texts of what the player received say it in one way in each language.
    {"Texts", "String_System", "X|[#A] 획득!|You received: [#A]|a|a|a|a|a|a|a|a|a|a|a",
     "m_Eng says what the player received"},
    {"Texts", "String_System", "X|[#A]을(를) 받았습니다.|You received [#A]|a|a|a|a|a|a|a|a|a|a|a",
     "the mark that the others"},
    {"Texts", "String_System", "X|[#A]을(를) 받았습니다.|You received: [#A].|a|a|a|a|a|a|a|a|a|a|a",
     "a colon beside those words"},
    {"Texts", "String_System", "X|[#A] 획득.|You received [#A].|a|a|a|a|a|a|a|a|a|a|a",
     "m_Kor says what the player received unlike"},
    // ... and word it alike around what they name: gold for rubies as a daily deal's gold, "Gold x300".
    {"Texts", "String_System", "X|a|You received [#VALUE] gold.|a|a|a|a|a|a|a|a|a|a|a",
     "m_Eng says what the player received unlike TXT_MESSAGE_ITEM_GET: say \"You received # gold.\" as \"You "
     "received #.\""},
    {"Texts", "String_System", "X|a|Do it ({0}x)|a|a|a|a|a|a|a|Сделайте ({0} раз)|a|a|a",
     "m_Rus counts how often a quest is done unlike TXT_QUEST_ADS_VIEW"},
};

class TableCheckTest : public EngineTest {};

TEST_F(TableCheckTest, EachSeededMistakeIsNamedWithItsFileAndLine) {
    for (const auto& [name, table, line, remedy] : kMistakes) {
        const std::string path = fmt::format("CSV/{}", table);
        // If the table is not found, value() throws, so a misspelt table name fails the test at
        // once.
        const std::string shipped = Resources::ReadText(path, ".csv").value();
        // The shipped text has to end with a line break, or the added line would run on from the
        // last row and its number would be wrong.
        WriteResource(path + ".csv", shipped + std::string(line));
        // Without this restart the check would still see the tables loaded before the line was
        // added.
        Restart();
        const std::string place = fmt::format("{}.csv:{}: ", path, std::ranges::count(shipped, '\n') + 1);
        // A wrong row can break more than one rule, so the expected problem only has to be among
        // those reported.
        EXPECT_THAT(check::Run(name), Contains(AllOf(StartsWith(place), HasSubstr(remedy)))) << line;
        // Puts the shipped table back, so that the next mistake stands alone. The restart of the
        // next round loads it.
        WriteResource(path + ".csv", shipped);
    }
}

TEST_F(TableCheckTest, ALayoutThatNamesAMissingTextIsFound) {
    // The label stands on the second line of the layout, which is the 2 in the expected place.
    WriteResource("UI/Typo.xml", "<Template>\n<Label key=\"TXT_BTN_OKAY\"/></Template>");
    EXPECT_THAT(check::Run("Texts"), Contains(StartsWith("UI/Typo.xml:2: add the text TXT_BTN_OKAY")));
}

TEST_F(TableCheckTest, AMonsterMoveThatAFreezeCannotSlowOrThatNothingEndsIsFound) {
    WriteResource("Graphs/Monsters/Typo.xml", R"(<Graph>
  <BtreeRush_2 _RushDistance="40" _Speed="$dashSpeed" _TimeLimit="0.7"/>
  <Sequence><BtreeRushCount _Count="2" _Speed="$moveSpeed"/></Sequence>
  <AgentMoveToTransformTimeExit _TargetTransform="$Target" _Speed="60" _ExitTime="1"/>
  <BtreeRush _Direction="$way" _Speed="$moveSpeed" _TimeLimit="0"/>
</Graph>)");
    EXPECT_THAT(
        check::Run("MonsterMoves"),
        UnorderedElementsAre(StartsWith("Graphs/Monsters/Typo.xml:3: give BtreeRushCount a _TimeLimit above 0"),
                             AllOf(StartsWith("Graphs/Monsters/Typo.xml:4: _Speed of AgentMoveToTransformTimeExit"),
                                   HasSubstr("take it from $moveSpeed")),
                             StartsWith("Graphs/Monsters/Typo.xml:5: give BtreeRush a _TimeLimit")));
}

TEST_F(TableCheckTest, AnObstacleThatBlocksOtherThanItIsDrawnIsFoundInEachChapterThatShowsIt) {
    // The pond as it was: its feet's square left its bank and the edge of its water free.
    WriteResource("Prefabs/Map/Pool.xml", R"(<Template><NavObstacle size="16"/><Scenery piece="Pool"/></Template>)");
    // One chapter's crates, drawn wider than the block that every chapter shares.
    WriteResource("Models/Map/Fortress/Block.xml", R"(<Model><Box at="0 3 0" size="10.6 6 10.6"/></Model>)");
    Restart();
    const check::Problems problems = check::Run("Obstacles");
    EXPECT_THAT(problems, Contains(AllOf(StartsWith("Scenes/Map_Meadow: map/zones/Pond/Pool: its NavObstacle"),
                                         HasSubstr("x -8.00 to 8.00, z -8.00 to 8.00 about its place, but it is "
                                                   "drawn on x -9.30 to 9.47"))));
    EXPECT_THAT(problems, Contains(AllOf(StartsWith("Scenes/Map_Fortress: map/zones/Barricade/Block: its collider"),
                                         HasSubstr("x -4.30 to 4.30, z -4.30 to 4.30 about its place, but it is "
                                                   "drawn on x -5.30 to 5.30"))));
    // Only the Fortress model was replaced. Snow has the same collider with its own model, so a
    // report here would mean that the check mixes up the chapters' models.
    EXPECT_THAT(problems, Not(Contains(HasSubstr("Scenes/Map_Snow: map/zones/Barricade/Block"))));
}

} // namespace
} // namespace game
