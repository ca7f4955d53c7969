#pragma once

#include "account/CDBItem.h"
#include "support/AccountTest.h"

namespace game {

/// An account whose item, grant and box tables are small enough to know by heart.
class InventoryTest : public AccountTest {
protected:
    static constexpr int kRuby = 100, kPremiumRuby = 101, kGold = 200, kEnergy = 300, kExperience = 400;
    static constexpr int kSword = CDBItem::kStartingWeapon, kBow = 10201, kRing = 30101, kPet = 40101;
    /// Stacks to 100.
    static constexpr int kChip = 1001;
    /// The first box holds 2 chips or 50 gold; the second, nothing that can be drawn.
    static constexpr int kBox = 901, kEmptyBox = 902;
    /// The starter package holds 3 boxes and 500 gold.
    static constexpr int kPass = 2001, kFortnight = 2002, kStarter = 2003;

    InventoryTest() {
        WriteTable("Data_Item", "UniqueIndex,Type,Countble,Grade,linkAbility,Icon",
                   {"10102,1,0,1,1,sword", "10201,1,0,2,0,bow", "30101,3,0,1,2,ring", "40101,4,0,1,2,pet",
                    "1001,10,100,0,0,chip", "901,10,0,0,0,box", "902,10,0,0,0,box"});
        WriteTable("Data_TotalIndex", "UniqueIndex,Type",
                   {"100,1", "101,100", "200,2", "300,3", "400,7", "10102,5", "10201,5", "30101,5", "40101,5", "1001,5",
                    "901,11", "902,11", "2001,201", "2002,202", "2003,203"});
        WriteTable("Data_Item_Box", "UniqueIndex,GroupIndex,ItemId,ItemCount,Chance",
                   {"1,901,1001,2,1", "2,901,200,50,1", "3,902,200,1,0"});
        WriteTable("Data_Shop_Ruby", "name,reward", {"TXT_SHOP_PACKAGE_1,7"});
        WriteTable("Data_Reward", "UniqueIndex,group,itemId,count", {"1,7,901,3", "2,7,200,500"});
    }

    static ItemPtr Make(int id, int count = 1) { return CDBItem::MakeNewItem(id, count, 0); }
    static int Held() { return static_cast<int>(CDBItem::GetItemList().size()); }
};

} // namespace game
