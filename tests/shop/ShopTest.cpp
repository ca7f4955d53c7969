/*
 * Runs the shop's draws, daily list and product hand-over, mostly against tiny tables whose
 * results can be worked out by hand. A test that needs such a table writes it first, goes online
 * where the records need it, and only then calls the shop. Random results are checked by a margin,
 * or with pools that leave a slot one possible outcome.
 */
#include "account/Account.h"
#include "account/CDBMail.h"
#include "account/RecordEvents.h"
#include "data/TableManager.h"
#include "engine/store/Store.h"
#include "engine/ui/widgets/Label.h"
#include "shop/IAPManager.h"
#include "shop/Till.h"
#include "shop/box/UIPopupSummonHelp.h"
#include "shop/daily/DailyList.h"
#include "support/AccountTest.h"

namespace game {
namespace {

using testing::ElementsAre;

class ShopTest : public AccountTest {
protected:
    ShopTest() { Log::SetEnabled(false); }
};

TEST_F(ShopTest, DrawsComeAsOftenAsTheListOfChancesSays) {
    // Chances are weights within a group: group 1 adds up to 1 + 6 + 1 = 8, which gives 12.5%, 75%
    // and 12.5%. Group 2's weight of 50 must not count.
    WriteTable("Data_Shop_BoxItem", "UniqueIndex,GroupIndex,ItemId,ItemCount,Chance",
               {"1,1,10101,1,1", "2,1,10102,1,6", "3,1,10103,1,1", "4,2,10104,1,50"});
    const auto popup = Template<UIPopupSummonHelp>("UI/Shop/Popups/Chances").Instantiate();
    popup->Set(1);
    std::vector<std::string> shown;
    for (const Ref<Label> label : popup->Owner().GetComponentsInChildren<Label>(Search::All)) {
        if (label->Name() == "txtProb") shown.push_back(label->Text());
    }
    EXPECT_THAT(shown, ElementsAre("12.500%", "12.500%", "75.000%"));

    std::map<int, int> drawn;
    for (const auto* row : Till::Draw(1, 8000)) ++drawn[row->m_ItemId];
    EXPECT_EQ(drawn.size(), 3);
    // The margins are about four standard deviations, so a fair draw hardly ever fails.
    EXPECT_NEAR(drawn[10101], 1000, 120);
    EXPECT_NEAR(drawn[10102], 6000, 160);
}

TEST_F(ShopTest, TheDailyListDrawsFromTheLevelsPoolWithOneFreeAndOneHalfPriceSlot) {
    // Level 10 fits both ranges and must get pool 1; level 11 gets pool 2.
    WriteTable("Data_Shop_Item", "index,item_group_id,min_account_level,max_account_level", {"1,1,0,10", "2,2,10,99"});
    // Row 3 has no chance and must not turn up. In pool 1 the first slot takes row 1, whose
    // PriceType differs; pool 2 has no such row, so row 4 fills every slot.
    WriteTable("Data_Shop_Item_Group", "UniqueIndex,GroupIndex,Chance,PriceType",
               {"1,1,5,10", "2,1,5,2", "3,1,0,2", "4,2,5,2"});
    GoOnline();
    for (const auto& [level, first, others] : {std::array{10, 1, 2}, {11, 4, 4}}) {
        GameManager::ACCOUNT::SetLv(level);
        for (int day = 0; day < 20; ++day) {
            const auto slots = DailyList::InitData(3).status;
            EXPECT_THAT((std::array{slots[0].tableIndex, slots[1].tableIndex, slots[2].tableIndex}),
                        ElementsAre(first, others, others));
            EXPECT_FALSE(slots[0].isSale);
            EXPECT_NE(slots[1].isSale, slots[2].isSale);
        }
    }
}

TEST_F(ShopTest, TheDailyListIsNewOnEachDateAndAnOlderSaveKeepsToTheDayOfTheYear) {
    GoOnline();
    DailyList::InitData(3);
    EXPECT_TRUE(DailyList::IsOfToday());
    // This lands on the same day of the next year, so only the saved date can tell the two apart.
    // Once its key is deleted, the day of the year decides alone.
    SaveAndRestart(Span::FromDays(365));
    GoOnline();
    EXPECT_FALSE(DailyList::IsOfToday());

    Store::DeleteKey("SHOP_ITEM_RESET_DATE");
    EXPECT_TRUE(DailyList::IsOfToday());
}

// The shop's synced records ask for their upload as the account's do, so that nothing saved goes up by another way.
TEST_F(ShopTest, TheDailyListsSavesAskForTheirUpload) {
    // The listener lives as long as this test's engine, and is dropped with it.
    std::vector<SYNC_TYPE> heard;
    RecordEvents::Changed().Add(Object::Create("listener"), [&](SYNC_TYPE kind, int) { heard.push_back(kind); });
    DailyList::Save(ShopItemRecord{});
    DailyList::Save(ShopItemMileageRecord{});
    EXPECT_THAT(heard, ElementsAre(SYNC_TYPE::SHOP_ITEM, SYNC_TYPE::SHOP_MILEAGE_ITEM));
}

TEST_F(ShopTest, ProductsAreGivenByTheirType) {
    WriteTable("Data_Reward", "UniqueIndex,group,itemId,count", {"1,7,90102,3", "2,7,200,500"});
    WriteTable("Data_Shop_Ruby", "name,type,reward,store_id_android", {"kit,2,7,a", "bundle,6,7,b", "quiet,5,0,c"});
    GoOnline();
    std::vector<std::string> completed;
    const auto& products = TableManager::_DATA_SHOP_RUBY();

    // Mail counts are running totals: type 2 leaves four mails, type 6 adds two, and type 5, with
    // no reward, raises ADS.
    IAPManager::HandOver(products.GetRow("kit"), [&](std::string name) { completed.push_back(name); });
    EXPECT_EQ(CDBMail::GetMails().size(), 4);
    IAPManager::HandOver(products.GetRow("bundle"));
    EXPECT_EQ(CDBMail::GetMails().size(), 6);
    IAPManager::HandOver(products.GetRow("quiet"));
    EXPECT_EQ(GameManager::ACCOUNT::ADS(), 1);
    EXPECT_THAT(completed, ElementsAre("kit"));
}

} // namespace
} // namespace game
