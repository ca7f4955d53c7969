/*
 * Checks what the game chooses by itself, from equipment to fusion picks to the next talent, and
 * what a fusion consumes and gives back. Each test sets up items or levels in the account and then
 * asks the rule; some first replace a game table with WriteTable so that the outcome hangs on a
 * few known rows.
 */
#include "account/Account.h"
#include "account/Talent.h"
#include "data/TableManager.h"
#include "equipment/composition/Fusion.h"
#include "equipment/inventory/AutoEquip.h"
#include "equipment/items/ItemFacts.h"
#include "equipment/talents/Training.h"
#include "support/AccountTest.h"

namespace game {
namespace {

using namespace GameManager;
using enum eITEM_SLOT;

constexpr int kVest = 20101, kFineVest = 20201, kRing = 30101, kCostume = 100001, kArmorChip = 1002;
constexpr int kAttack = static_cast<int>(eTALENT_TYPE::ATK);

class EquipmentRulesTest : public AccountTest {
protected:
    static ItemPtr Make(int id, int enchant = 0) { return CDBItem::MakeNewItem(id, 1, enchant); }

    static void LearnFirstTalents() {
        TALENT::SetLevel(static_cast<int>(eTALENT_TYPE::HONOR), 1);
        TALENT::SetLevel(static_cast<int>(eTALENT_TYPE::MOVIN_SHOT), 1);
    }
};

TEST_F(EquipmentRulesTest, AutoEquipRanksByGradeThenEnchantAndLeavesEqualsAndCostumes) {
    CDBItem::Build(false);
    Make(CDBItem::kStartingWeapon);
    Make(kCostume);
    Make(kVest, 5);
    // The finer vest wins without any enchant over the plain one at 5, as grade counts first. The
    // stronger ring takes the first of the two slots.
    const ItemPtr vest = Make(kFineVest), weakRing = Make(kRing, 2), strongRing = Make(kRing, 3);
    EXPECT_EQ(ChooseBestEquipment(), (EquipChoices{{ARMOR, vest}, {ACC_01, strongRing}, {ACC_02, weakRing}}));
}

TEST_F(EquipmentRulesTest, FusionKeepsTheBaseEnchantAndRefundsTheWeakestTwo) {
    Make(kRing);
    Make(kRing);
    const ItemPtr spared = Make(kVest, 4), second = Make(kVest, 2), base = Make(kVest, 5), first = Make(kVest, 1);
    // A fusion takes three of a kind, so the two rings are no candidates.
    ASSERT_EQ(Fusion::Candidates().size(), 4u);
    const std::vector<ItemPtr> picks = Fusion::PicksFor(base, Fusion::Candidates());
    ASSERT_EQ(picks, (std::vector{base, first, second}));

    // Read before Compose uses up both items. The base's own enchant is not refunded, as the
    // result carries it on.
    const int chips =
        ItemFacts::LevelRow(*first)->m_ExchangeItemValue + ItemFacts::LevelRow(*second)->m_ExchangeItemValue;
    const auto outcome = Fusion::Compose(picks);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->result->TableIdx(), kFineVest);
    EXPECT_EQ(outcome->result->EnchantLevel(), 5);
    EXPECT_EQ(outcome->refund, (Reward{kArmorChip, chips}));
    EXPECT_EQ(CDBItem::GetItemCount(kArmorChip), chips);
    EXPECT_EQ(CDBItem::GetItemCount(kVest), 1);
    EXPECT_FALSE(spared->IsRemove());
}

TEST_F(EquipmentRulesTest, FusionWithoutASoundRecipeConsumesNothing) {
    // The vest has no row at all now, and the ring's row names 7 as its result.
    WriteTable("Data_Item_Fusion", "UniqueIndex,ResultItem", {"30101,7"});
    for (const int id : {kVest, kRing}) {
        EXPECT_FALSE(Fusion::Compose({Make(id), Make(id), Make(id)}));
        EXPECT_EQ(CDBItem::GetItemCount(id), 3);
    }
}

TEST_F(EquipmentRulesTest, StatTextsMarkWhatRises) {
    Data_ItemAbilityRow now, next;
    now.m_damage = next.m_damage = 30;
    next.m_attSpeed = 2;
    next.m_cri = 1.5f;
    // Fire rate rises too, but only IncreaseText lists it.
    EXPECT_EQ(ItemFacts::StatText(&now, &next), "Attack +30\nCritical chance +0 (<color=#00ff00ff>1.5</color>)%\n");
    EXPECT_EQ(ItemFacts::StatText(&now, nullptr), "Attack +30\n");
    EXPECT_EQ(ItemFacts::IncreaseText(&now, &next), "Fire rate +2\nCritical chance +1.5%\n");
    EXPECT_EQ(ItemFacts::IncreaseText(&now, nullptr), "");
}

TEST_F(EquipmentRulesTest, AttackIsAssuredUntilItHasCaughtUpWithTheAccount) {
    // Health is the only talent that a draw can give.
    WriteTable("Data_TalentAbility", "UniqueIndex,Group,Level,Percent", {"1,1,1,10", "2,3,1,0"});
    LearnFirstTalents();
    struct Case {
        int account, attack, chosen;
    };
    // The cases agree with one attack level for every 8 account levels, up to 8: 7 / 8 gives 0, 40
    // / 8 gives 5, and at 99 it is 8, not 12. Below that attack is certain; otherwise the draw
    // gives health, talent 1.
    for (const Case c : {Case{7, 0, 1}, {8, 0, kAttack}, {40, 4, kAttack}, {40, 5, 1}, {99, 7, kAttack}, {99, 8, 1}}) {
        ACCOUNT::SetLv(c.account);
        TALENT::SetLevel(kAttack, c.attack);
        EXPECT_EQ(Training::ChooseTalent(), c.chosen) << c.account << ", " << c.attack;
    }
    // The table holds a single level of health, and attack is still at 8 from the last case, so
    // nothing is left to choose.
    TALENT::SetLevel(1, 1);
    EXPECT_EQ(Training::ChooseTalent(), std::nullopt);
}

TEST_F(EquipmentRulesTest, NothingIsAffordableAfterTheLastTalentLevel) {
    const int last = TableManager::_DATA_TALENTACOUNT().Count();
    // Account level and coin are set high enough that only the missing cost row can refuse.
    ACCOUNT::SetLv(last + 1);
    ACCOUNT::SetCoin(std::numeric_limits<int>::max());
    TALENT::SetLv(last);
    EXPECT_TRUE(Training::CanAffordTalent());
    TALENT::SetLv(last + 1);
    EXPECT_FALSE(Training::CanAffordTalent());
}

} // namespace
} // namespace game
