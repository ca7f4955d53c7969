#include "account/CDBChar.h"

#include "account/CDBCharEnhance.h"
#include "account/Chapter.h"
#include "account/CheckedPrefs.h"
#include "account/Talent.h"
#include "engine/json/Serialize.h"
#include "support/InventoryTest.h"

namespace game {
namespace {

using namespace GameManager;
using enum CDBCharEnhance::eType;
using testing::ElementsAre;

class CDBCharTest : public InventoryTest {
protected:
    CDBCharTest() {
        WriteTable("Data_Character", "UniqueIndex,DefaultAtk,MaxHp", {"1,100,500"});
        WriteTable("Data_ItemAbility", "index,group,level,damage,damagePercent,health,healthPercent,reload",
                   {"1,1,0,20,50,0,0,0.5", "2,2,0,0,10,100,10,9"});
        WriteTable("Data_TalentAbility", "UniqueIndex,Group,Level,Value", {"1,5,1,2.9", "2,7,1,10"});
        // Damage rolls whole numbers from 1 to 3, and critical damage is hidden. Chapter 1 opens all.
        std::vector<std::string> rows{"1,1,1,1,3,1,1", "2,1,1,4,5,0,0"};
        for (int type = 3; type <= 20; ++type) rows.push_back(fmt::format("{},2,1,0,9,0,1", type));
        WriteTable("Data_Char_Enhance", "UniqueIndex,Group,OpenChapter,MinValue,MaxValue,isInt,isShow", rows);
        CDBItem::Build(true);
    }

    static CDBChar Block(int character = 1) {
        CDBChar block;
        block.Init(character);
        return block;
    }
    static void OpenEnhancements() { CHAPTER::SetData(1, 1, true, false); }
};

TEST_F(CDBCharTest, PercentagesApplyToTheFlatSumAndPetsAddNothing) {
    EXPECT_EQ(Block().atkPower, 180);
    EXPECT_EQ(Block(99).atkPower, 30);
    CDBItem::EquipItem(Make(kPet), eITEM_SLOT::PET);
    CDBItem::EquipItem(Make(kRing), eITEM_SLOT::ACC_01);
    EXPECT_EQ(std::tuple(Block().atkPower, Block().maxHp, Block().reload), std::tuple(192, 660, 0.5f));
}

TEST_F(CDBCharTest, TalentsAndEnhancementsAddAndScaleEquipment) {
    OpenEnhancements();
    CDBCharEnhance::ApplyEnhanceValue({{DAMAGE, 7.9f}, {EVASION, 0.5f}, {PARTS_ABILITY, 5}});
    TALENT::AddLevel(static_cast<int>(eTALENT_TYPE::DODGE));
    EXPECT_EQ(Block().dodge, 2.5f);
    // 127 and half of it, rounded to the even side.
    EXPECT_EQ(Block().atkPower, 191);

    // The factor is now 1.15: 107 + 23, and 57.5 % of that.
    TALENT::AddLevel(static_cast<int>(eTALENT_TYPE::PART_UP));
    EXPECT_EQ(std::tuple(Block().atkPower, Block().reload), std::tuple(205, 0.5f));
}

TEST_F(CDBCharTest, LockedAndHiddenEnhancementsCountAsZero) {
    EXPECT_EQ(CDBCharEnhance::GetValue(DAMAGE), 0);
    OpenEnhancements();
    EXPECT_THAT(CDBCharEnhance::GetCategoryValue(CDBCharEnhance::eCategory::ATTACK),
                ElementsAre(std::pair(DAMAGE, 1.0f), std::pair(CRI_DAM, 0.0f)));
}

TEST_F(CDBCharTest, ADrawStaysInRangeAndCountsOnlyOnceApplied) {
    OpenEnhancements();
    std::set<float> seen;
    for (int i = 0; i < 100; ++i) {
        const auto draw = CDBCharEnhance::GetRandomEnhanceValue(CDBCharEnhance::eCategory::ATTACK);
        seen.insert(draw.at(DAMAGE));
        EXPECT_NEAR(draw.at(CRI_DAM) * 100, std::round(draw.at(CRI_DAM) * 100), 1e-3);
    }
    EXPECT_THAT(seen, ElementsAre(1, 2, 3));
    EXPECT_EQ(CDBCharEnhance::GetValue(DAMAGE), 1);

    CDBCharEnhance::ApplyEnhanceValue({{CDBCharEnhance::eType{0}, 9}, {DAMAGE, 3}, {CDBCharEnhance::eType{21}, 9}});
    SaveAndRestart();
    OpenEnhancements();
    EXPECT_EQ(CDBCharEnhance::GetValue(DAMAGE), 3);
}

TEST_F(CDBCharTest, ATableThatGainsRowsKeepsWhatWasDrawnAndAnUnreadableRecordStartsAgain) {
    CheckedPrefs::SetString("CHAR_ENGANCE", R"({"Value":[3,5]})");
    CDBCharEnhance::Init();
    std::vector<float> kept = CDBCharEnhance::DefaultValue();
    kept[0] = 3;
    kept[1] = 5;
    EXPECT_EQ(CDBCharEnhance::GetData().Value, kept);
    EXPECT_EQ(CheckedPrefs::GetString("CHAR_ENGANCE"), R"({"Value":[3,5]})");

    CheckedPrefs::SetString("CHAR_ENGANCE", "[3,5]");
    CDBCharEnhance::Init();
    EXPECT_EQ(CDBCharEnhance::GetData().Value, CDBCharEnhance::DefaultValue());
    EXPECT_EQ(CheckedPrefs::GetString("CHAR_ENGANCE"), ToJson(CDBCharEnhance::GetData()));
}

} // namespace
} // namespace game
