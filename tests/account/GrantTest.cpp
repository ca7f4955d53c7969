/*
 * Checks where AddItem puts a grant: currencies and materials go to their balances, equipment to
 * the inventory until it is full and then to the mail, and boxes always to the mail.
 * `_EventToMail` tells the reason for a detour.
 */
#include "account/Grant.h"

#include "account/Account.h"
#include "account/CDBMail.h"
#include "account/Energy.h"
#include "support/InventoryTest.h"

namespace game {
namespace {

using namespace GameManager;
using testing::ElementsAre;
using GrantTest = InventoryTest;

/// Notes what `_EventToMail` tells, for as long as the test's engine lives.
void Hear(std::vector<ToMail>& told) {
    // The listener refers to the caller's vector, which must outlive every grant that may be told.
    _EventToMail().Add(Object::Create("ear"), [&told](ToMail why) { told.push_back(why); });
}

TEST_F(GrantTest, EachKindReachesItsOwnBalance) {
    const std::vector<std::pair<int, std::function<int()>>> balances{
        {kRuby, ACCOUNT::Cash},      {kPremiumRuby, ACCOUNT::PremiumCash},
        {kGold, ACCOUNT::Coin},      {kEnergy, ENERGY::Energy},
        {kExperience, ACCOUNT::Exp}, {kChip, [] { return CDBItem::GetItemCount(kChip); }}};
    for (const auto& [id, balance] : balances) {
        const int before = balance();
        const TotalItem result = AddItem(id, 7);
        EXPECT_EQ(balance(), before + 7) << id;
        EXPECT_EQ(std::tuple(result._index, result._count), std::tuple(id, 7));
    }
    EXPECT_EQ(AddItem(kStarter, 1)._type, eTOTAL_TYPE::PACKAGE_STARTER_1);
    // An unknown id gives an empty result with index 0 and no mail.
    EXPECT_EQ(AddItem(777, 1)._index, 0);
    EXPECT_TRUE(CDBMail::GetMails().empty());
}

TEST_F(GrantTest, AFullInventorySendsEquipmentByMailAndStillTakesMaterials) {
    std::vector<ToMail> told;
    Hear(told);
    AddItem(kBow, 179);
    EXPECT_EQ(AddItem(kBow, 3)._icon, "bow");
    // Room is checked before a grant, not for each piece: at 179 there is still some, so all 3
    // bows go in.
    EXPECT_EQ(Held(), 182);

    AddItem(kPet, 3);
    AddItem(kChip, 3);
    // The chips add one entry for all 3, and the pets none.
    EXPECT_EQ(Held(), 183);
    ASSERT_EQ(CDBMail::GetMails().size(), 1);
    const CDBMail& mail = *CDBMail::GetMails()[0];
    EXPECT_THAT(mail.ListItem(), ElementsAre(kPet));
    EXPECT_THAT(mail.ListItemCount(), ElementsAre(3));
    // Thirty days after the 5th of March, whereas a box below gets a calendar month.
    EXPECT_EQ(mail.ExpireTime().ToString(), "2026-04-04 12:00:00");
    AddItem(kPet, 1, true);
    EXPECT_EQ(CDBMail::GetMails().size(), 2);
    EXPECT_THAT(told, ElementsAre(ToMail::InventoryFull)) << "once, and not when asked to keep quiet";
}

TEST_F(GrantTest, EveryBoxIsAMailForAMonth) {
    GoOnline();
    std::vector<ToMail> told;
    Hear(told);
    AddItem(kBox, 2);
    EXPECT_EQ(Held(), 0);
    ASSERT_EQ(CDBMail::GetMails().size(), 2);
    // Two boxes make two mails of one each, but are told only once.
    EXPECT_THAT(CDBMail::GetMails()[1]->ListItemCount(), ElementsAre(1));
    EXPECT_EQ(CDBMail::GetMails()[1]->ExpireTime().ToString(), "2026-04-05 12:00:00");
    EXPECT_THAT(told, ElementsAre(ToMail::Box));
}

TEST_F(GrantTest, ABoxIsNotLostWhenTheClocksDisagree) {
    // The game clock is still in year 1.
    AddItem(kBox, 1);
    ASSERT_EQ(CDBMail::GetMails().size(), 1);
    // An expiry counted from year 1 would be long past for a clock in 2026.
    EXPECT_FALSE(CDBMail::GetMails()[0]->IsExpired());
}

} // namespace
} // namespace game
