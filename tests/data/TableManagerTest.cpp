/*
 * Checks how tables are read from text, grouped, copied and reloaded, and how the shipped items
 * read through the helpers. Tests of the reader pass in text directly or replace a CSV resource; a
 * broken row stops loading with an error that names file and line. Rows are handed out as
 * pointers, so several tests compare addresses: a reload has to keep them, a copy must not share
 * them.
 */
#include <fstream>

#include "data/RowReader.h"
#include "data/TableExtensions.h"
#include "data/text/KroString.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using namespace TableManager;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

class TableManagerTest : public engine::EngineTest {};

TEST_F(TableManagerTest, ReadsAnyLineEndsAndSkipsTheHeaderAndEmptyLines) {
    Data_SoundList table;
    LoadTableFromText("first,a,0,0,1,0\r\nb,two\\nlines \\t,0,1,0.5,0,extra\r\rb ,,0,0,1,0\n\na, x ,0,0,1,0", table);
    std::vector<std::string> paths;
    for (const auto& row : table) paths.push_back(row.m_Path);
    EXPECT_THAT(paths, ElementsAre("two\nlines \\t", "", " x "));
    EXPECT_EQ(table.GetRow("first"), nullptr);
    EXPECT_EQ(table.GetRow("b")->m_Volume, 0.5f);
    EXPECT_EQ(table.GetRow("b ")->sourceLine, 4);
}

TEST_F(TableManagerTest, ANumberThatDoesNotParseIsZero) {
    // Each text is read both as int and as float. "7.5" gives the int 0, not 7, and 2147483648,
    // one more than an int can hold, gives 0 and does not wrap around.
    const struct {
        std::string_view text;
        int whole;
        float real;
    } cases[] = {{" 7 ", 7, 7}, {"+7", 7, 7},    {"-3", -3, -3}, {"7.5", 0, 7.5f}, {"2147483648", 0, 2147483648.0f},
                 {"", 0, 0},    {"1e2", 0, 100}, {"x", 0, 0},    {"nan", 0, 0}};
    for (const auto& [text, whole, real] : cases) {
        Data_BattleRow row;
        row.DoField(fmt::format("{0},{0}", text));
        EXPECT_EQ(row.m_UniqueIndex, whole) << text;
        EXPECT_EQ(row.m_ExpBonus, real) << text;
    }
}

TEST_F(TableManagerTest, AShortLineOrATakenKeyStopsTheStartAndIsNamed) {
    // The line " " is not empty, so it counts as a row that is too short. "+1" reads as 1, the key
    // that the row above already has.
    for (const std::string_view line : {"2", " ", "+1,0.25"}) {
        WriteResource("CSV/Data_Battle.csv", fmt::format("header\n1,0.5\n{}\n", line));
        EXPECT_THAT(Load, ThrowsMessage<engine::StartupError>(HasSubstr("CSV/Data_Battle.csv:3: ")));
    }
}

TEST_F(TableManagerTest, GroupsKeepFileOrderAndACopyHasRowsOfItsOwn) {
    WriteResource("CSV/Data_Stage_Mission.csv",
                  "header\n"
                  "9,1,1,0,0,0,0,0,0,0,0,0\n"
                  "5,2,1,0,0,0,0,0,0,0,0,0\n"
                  "3,1,2,0,0,0,0,0,0,0,0,0\n");
    const auto& table = _DATA_STAGE_MISSION();
    // The second field is the group. Rows 9 and 3 come in file order, not by key, and next and
    // previous step over row 5 between them, which is in group 2.
    EXPECT_THAT(TableExtensions::GetList(table, 1), ElementsAre(table.GetRow(9), table.GetRow(3)));
    EXPECT_THAT(TableExtensions::GetList(table, 7), ElementsAre());
    EXPECT_EQ(TableExtensions::GetNext(table, *table.GetRow(9)), table.GetRow(3));
    EXPECT_EQ(TableExtensions::GetPrev(table, *table.GetRow(3)), table.GetRow(9));
    EXPECT_EQ(TableExtensions::GetPrev(table, *table.GetRow(9)), nullptr);

    const auto copy = table.CopyTable();
    EXPECT_NE(copy.GetRow(5), table.GetRow(5));
    // The copy's groups must point to its own rows, not to those of the table it was made from.
    EXPECT_THAT(copy.Group(2), ElementsAre(copy.GetRow(5)));
}

TEST_F(TableManagerTest, AReloadChangesRowsInPlaceAddsNewOnesAndKeepsGroupsInOrder) {
    const auto& stages = _DATA_STAGE();
    // Held across the reload: code that keeps a row pointer must see the new values through it.
    const Data_StageRow* first = stages.GetRow(1001);
    const int rows = stages.Count();
    const auto folder = m_folder / "tuning";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "Data_Stage.txt")
        << "header\n"
           "1001,2,Map_Orchard,0,1,0,1,Open,x,0,0,0,0,0.5,10,0,0,0,0,0,0,0,0,0,0\n\n"
           "99999,1,Map_Meadow,0,99,0,1,Open,x,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n";
    EXPECT_TRUE(Reload("Data_Stage", folder));
    EXPECT_EQ(stages.GetRow(1001), first);
    EXPECT_EQ(first->m_SceneName, "Map_Orchard");
    EXPECT_EQ(first->sourceLine, 3);
    // Only 99999 is new. Rows that the reloaded file leaves out stay in the table, otherwise the
    // count would drop to 2.
    EXPECT_EQ(stages.Count(), rows + 1);
    EXPECT_EQ(stages.Group(1).back(), stages.GetRow(99999));
    EXPECT_EQ(std::ranges::count(stages.Group(1), first), 0);
    EXPECT_EQ(std::ranges::count(stages.Group(2), first), 1);
    // Row 1001 moves from group 1 to group 2 and must take its place by key there, not the end.
    EXPECT_TRUE(
        std::ranges::is_sorted(stages.Group(2), {}, [](const Data_StageRow* row) { return row->m_UniqueIndex; }));

    // The folder has no file for these two tables yet, which is reported as false and not as an
    // error.
    EXPECT_FALSE(Reload("Data_Item", folder));
    EXPECT_FALSE(Reload("Data_Monster", folder));
    std::ofstream(folder / "Data_Monster.txt") << "header\nslime,1\n";
    EXPECT_THAT([&] { Reload("Data_Monster", folder); },
                ThrowsMessage<engine::StartupError>(HasSubstr("Data_Monster.txt:2: ")));
}

TEST_F(TableManagerTest, ShippedItemsHaveTheirLevelsAndTexts) {
    using namespace TableExtensions;
    const Data_ItemRow* blaster = _DATA_ITEM().GetRow(10102);
    EXPECT_EQ(GetItemType(blaster), eITEM_TYPE::WEAPON);
    EXPECT_EQ(GetName(blaster), "Blaster");
    EXPECT_EQ(GetGradeText(blaster), "Common");
    // A key that no row has gives an empty name, so callers need not test the row first.
    EXPECT_EQ(GetName(_DATA_ITEM().GetRow(-1)), "");
    EXPECT_EQ(GetRow(_DATA_ITEMABILITY(), blaster->m_linkAbility, 3)->m_level, 3);
    EXPECT_EQ(GetRow(_DATA_ITEMLEVEL(), blaster->m_linkLevel, blaster->m_maxLevel + 1), nullptr);

    // The bullet speed and the negative health do not appear in the text. The seconds follow the
    // language: 0.5 in English, 0,5 in German.
    const Data_ItemAbilityRow stats{.m_damage = 12, .m_BulletSpd = 9, .m_reload = 0.5f, .m_health = -4};
    EXPECT_EQ(GetItemInfo(&stats), "Attack +12\nReloads in 0.5 s\n");
    KroString::SetLocalize(KroString::eLocalize::DEU);
    EXPECT_EQ(GetItemInfo(&stats), "Angriff +12\nLädt in 0,5 s nach\n");
}

} // namespace
} // namespace game
