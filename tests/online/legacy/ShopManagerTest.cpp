/*
 * Checks the shop's named timers, which reckon in milliseconds on the game clock against a rule
 * for each name, and the marking of bought items by their position in the list.
 */
#include "online/legacy/ShopManager.h"

#include "app/ServiceManager.h"
#include "support/AccountTest.h"

namespace game {
namespace {

using ShopManagerTest = AccountTest;

TEST_F(ShopManagerTest, TimersCountMinutesOnTheGameClock) {
    GoOnline();
    ShopManager& shop = ShopManager::Instance();
    const double now = ServiceManager::MsTime();
    // The two times lie a minute apart, which shows which one counts: four minutes later, ten
    // minutes less four leave six from lastValue, where countLast would leave five.
    shop.hashTime["box"] = {.lastValue = now, .count = 3, .countLast = now - 60'000};
    EXPECT_EQ(shop.GetCount("box"), 3);
    EXPECT_EQ(shop.GetRemain("box"), 999999) << "it has no rule yet";
    EXPECT_FALSE(shop.IsEnable("box", false));

    shop.hashTimeSetting["box"] = {.value = 10, .interval = 5};
    Skip(Span::FromMinutes(4));
    EXPECT_EQ(shop.GetRemain("box"), 6 * 60'000);
    EXPECT_FALSE(shop.IsEnable("box", false));
    EXPECT_TRUE(shop.IsEnable("box", true));

    shop.hashTimeSetting["box"].type = 1;
    EXPECT_TRUE(shop.IsEnable("box", false));
}

TEST_F(ShopManagerTest, APurchaseMarksOnlyAnItemOfTheList) {
    ShopManager& shop = ShopManager::Instance();
    shop.AddShopItem({.itemId = 1});
    shop.AddShopItem({.itemId = 2});
    // Positions start at 0, so 1 marks the second item, not the one with itemId 1; -1 and 2 lie
    // outside the list of two and change nothing.
    for (const int position : {-1, 1, 2}) shop.PurchaseShopItem(position);
    EXPECT_FALSE(shop.ListShopItem()[0].isGet);
    EXPECT_TRUE(shop.ListShopItem()[1].isGet);
}

} // namespace
} // namespace game
