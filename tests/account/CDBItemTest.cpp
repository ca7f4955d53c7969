#include "account/CDBItem.h"

#include "account/Account.h"
#include "account/CheckedPrefs.h"
#include "battle/BattleRewards.h"
#include "data/rows/EventRows.h"
#include "engine/json/Serialize.h"
#include "engine/store/Store.h"
#include "support/InventoryTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using CDBItemTest = InventoryTest;

std::vector<int> Each(int (CDBItem::*property)() const, const std::vector<ItemPtr>& items = CDBItem::GetItemList()) {
    std::vector<int> values;
    for (const ItemPtr& item : items) values.push_back(std::invoke(property, item));
    return values;
}

std::vector<int> Worn() {
    return Each(&CDBItem::UniqueIndex, CDBItem::GetEquipItems());
}

TEST_F(CDBItemTest, AnEmptyInventoryComesBackWithAWeaponWorn) {
    CDBItem::Build(true);
    EXPECT_EQ(Store::GetString("item_1"), R"({"tableIndex":10102,"count":1,"enchant":0,"equipSlot":1,"isNew":true,)"
                                          R"("isRemove":false,"isFromLuckyBag":false})");
    EXPECT_EQ(CheckedPrefs::GetString("item_totalList_A"), "1,");
    EXPECT_EQ(CheckedPrefs::GetInt("Equip_1"), 1);
    CDBItem::RemoveItem(1);
    EXPECT_THAT(Worn(), ElementsAre(2));
}

TEST_F(CDBItemTest, AWornWeaponWhoseRecordIsLostGivesWayToTheFirstWeapon) {
    CDBItem::Build(true);
    Make(kBow);
    Make(kRing);
    Make(kBow);
    Store::SetString("item_1", "edited");
    CDBItem::Build(true);
    EXPECT_THAT(Worn(), ElementsAre(2));
    EXPECT_EQ(CheckedPrefs::GetInt("Equip_1"), 2);
}

TEST_F(CDBItemTest, StacksOverfillOnceAndAreUsedInOrder) {
    for (const int count : {99, 5, 4}) Make(kChip, count);
    EXPECT_THAT(Each(&CDBItem::Count), ElementsAre(104, 4));
    CDBItem::UseItemCount(kChip, 106);
    CDBItem::Build(true);
    EXPECT_THAT(Each(&CDBItem::Count), ElementsAre(0, 2));
    EXPECT_EQ(CDBItem::GetItemCount(kChip), 2);
    EXPECT_EQ(CDBItem::GetItemCount(eTAB::EQUIP), 0);
    EXPECT_TRUE(CDBItem::IsNewItem(eITEM_TYPE::MATERIAL));
}

TEST_F(CDBItemTest, ARestartReadsBackExactlyWhatWasHeld) {
    const auto snapshot = [] {
        std::string text;
        for (const ItemPtr& item : CDBItem::GetItemList())
            text += std::to_string(item->UniqueIndex()) + ToJson(item->GetData());
        return text;
    };
    CDBItem::Build(true);
    const ItemPtr first = Make(kRing), second = Make(kRing), pet = Make(kPet);
    CDBItem::EquipItem(first, eITEM_SLOT::ACC_02);
    CDBItem::EquipItem(second, eITEM_SLOT::ACC_02);
    CDBItem::EquipItem(second, eITEM_SLOT::ACC_01);
    CDBItem::EquipItem(kPet, eITEM_SLOT::PET);
    CDBItem::UnEquipItem(pet);
    second->Enchant();
    EXPECT_TRUE(first->CheckNew());
    EXPECT_THAT(Worn(), ElementsAre(1, 3));
    const std::string before = snapshot();

    SaveAndRestart();
    CDBItem::Build(true);
    EXPECT_EQ(snapshot(), before);
}

TEST_F(CDBItemTest, BuildSkipsWhatIsDamagedAndRestoresTheCounter) {
    for (int i = 0; i < 5; ++i) Make(kBow);
    CheckedPrefs::SetString("item_totalList_A", "3,3,x,5,4,2,");
    Store::SetString("item_4", "edited");
    CheckedPrefs::SetString("item_2", "[");
    Store::DeleteKey("smartUniqueIndex");
    CDBItem::Build(true);
    EXPECT_THAT(Each(&CDBItem::UniqueIndex), ElementsAre(3, 5));
    EXPECT_THAT(Worn(), ElementsAre(3));
    EXPECT_EQ(Make(kBow)->UniqueIndex(), 6);
}

TEST_F(CDBItemTest, ANewItemIgnoresAnOrphanRecordAndAnUnknownOneIsNotKept) {
    CheckedPrefs::SetString("item_1", R"({"tableIndex":1001,"count":70,"equipSlot":2,"isRemove":true})");
    Make(777);
    EXPECT_EQ(Held(), 0);
    const ItemPtr bow = Make(kBow);
    EXPECT_EQ(std::tuple(bow->UniqueIndex(), bow->Count(), bow->IsEquip(), bow->IsRemove()),
              std::tuple(1, 1, false, false));
}

TEST_F(CDBItemTest, ASlotHoldsOneItem) {
    CDBItem::Build(true);
    CDBItem::EquipItem(Make(kBow), eITEM_SLOT::WEAPON);

    // Without its key the slot goes by the records, and the first weapon stays off.
    CheckedPrefs::DeleteKey("Equip_1");
    CDBItem::Build(true);
    EXPECT_THAT(Worn(), ElementsAre(2));

    CheckedPrefs::SetInt("Equip_1", 1);
    CDBItem::Build(true);
    EXPECT_THAT(Worn(), ElementsAre(1));
}

TEST_F(CDBItemTest, ItemsThatAScreenHoldsSurviveARemoval) {
    CDBItem::Build(true);
    const ItemPtr kept = Make(kRing), used = Make(kRing);
    CDBItem::RemoveItem(used->UniqueIndex());
    EXPECT_TRUE(used->IsRemove());
    CDBItem::EquipItem(kept, eITEM_SLOT::ACC_01);
    EXPECT_EQ(CDBItem::GetEquipItem(eITEM_SLOT::ACC_01), kept);
    EXPECT_EQ(Make(kRing)->UniqueIndex(), 4);
}

TEST_F(CDBItemTest, GradeCountsBeforeEnchant) {
    const ItemPtr plain = Make(kSword), enchanted = CDBItem::MakeNewItem(kSword, 1, 9), rare = Make(kBow);
    EXPECT_TRUE(CDBItem::CompareAbillity(*plain, *enchanted));
    EXPECT_TRUE(CDBItem::CompareAbillity(*enchanted, *rare));
    EXPECT_FALSE(CDBItem::CompareAbillity(*plain, *plain));
}

TEST_F(CDBItemTest, LuckyBagTalliesAreRead) {
    CheckedPrefs::SetString("luckybag_totalList_A", "200,x,31,");
    Store::SetString("luckybag_200", "450");
    CDBItem::LoadLuckyBags();
    EXPECT_THAT(Each(&CDBItem::UniqueIndex, CDBItem::GetLuckyBagList()), ElementsAre(200, 31));
    EXPECT_THAT(Each(&CDBItem::Count, CDBItem::GetLuckyBagList()), ElementsAre(450, 0));
}

TEST_F(CDBItemTest, LuckyBagTalliesCountEveryRun) {
    CheckedPrefs::SetString("luckybag_totalList_A", "200,");
    Store::SetString("luckybag_200", "450");
    CDBItem::LoadLuckyBags();
    Data_Event_LuckyBag_RewardRow gold, rubies;
    gold.m_Reward = kGold;
    gold.m_Count = 5;
    rubies.m_Reward = kRuby;
    rubies.m_Count = 2;
    BattleRewards::SaveLuckyBagItems({&gold, &rubies, &gold});

    EXPECT_EQ(CheckedPrefs::GetString("luckybag_totalList_A"), "200,100,");
    CDBItem::LoadLuckyBags();
    EXPECT_THAT(Each(&CDBItem::UniqueIndex, CDBItem::GetLuckyBagList()), ElementsAre(kGold, kRuby));
    EXPECT_THAT(Each(&CDBItem::Count, CDBItem::GetLuckyBagList()), ElementsAre(460, 2));
    EXPECT_EQ(GameManager::ACCOUNT::Coin(), 110);
}

} // namespace
} // namespace game
