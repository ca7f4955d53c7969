/*
 * Checks which mails are chosen for collecting at once, given the free places in the inventory.
 * Each test sets the free places, sends grants and compares the first item of each chosen mail, in
 * order.
 */
#include "account/Account.h"
#include "account/CDBItem.h"
#include "lobby/mail/MailsThatFit.h"
#include "support/AccountTest.h"

namespace game {
namespace {

using ::testing::ElementsAre;

constexpr int kGold = 200, kChip = 1001, kOtherChip = 1002, kWeapon = 10101, kArmor = 20101, kCostume = 100001;

class MailsThatFitTest : public AccountTest {
protected:
    MailsThatFitTest() {
        CDBItem::Build(true);
        CDBMail::Build(true);
    }

    static void LeaveFreePlaces(int count) {
        // Items already held count as well, so a test that needs a certain item makes it before
        // calling this.
        while (std::ssize(CDBItem::GetItemList()) < GameManager::ACCOUNT::INVENTORY_MAX - count)
            CDBItem::MakeNewItem(kWeapon, 1, 0);
    }
    static void Send(const std::vector<int>& grants) {
        for (const int grant : grants) CDBMail::SendGrant("gift", grant, 1);
    }
    static std::vector<int> Chosen() {
        std::vector<int> grants;
        for (const MailPtr& mail : MailsThatFit()) grants.push_back(mail->ListItem().at(0));
        return grants;
    }
};

TEST_F(MailsThatFitTest, CurrenciesAndCostumesUseUpNoPlace) {
    LeaveFreePlaces(2);
    Send({kWeapon, kGold, kCostume, kArmor, kWeapon});
    // The two places go to one weapon and the armour, so the other weapon waits.
    EXPECT_THAT(Chosen(), ElementsAre(kGold, kWeapon, kArmor));
}

TEST_F(MailsThatFitTest, AFullInventoryStillTakesWhatStacks) {
    CDBItem::MakeNewItem(kChip, 1, 0);
    LeaveFreePlaces(0);
    Send({kWeapon, kOtherChip, kChip, kGold});
    // The chip joins the stack made above; the other chip would need a place.
    EXPECT_THAT(Chosen(), ElementsAre(kGold, kChip));
}

TEST_F(MailsThatFitTest, ExpiredAndEmptyMailsStay) {
    LeaveFreePlaces(1);
    Send({kGold, kWeapon});
    // Longer than a mail is kept, so both earlier ones expire.
    Skip(Span::FromDays(40));
    CDBMail::SetData("news", "nothing attached", CDBMail::InAMonth().ToString(), {}, {});
    Send({kArmor});
    EXPECT_THAT(Chosen(), ElementsAre(kArmor));
}

} // namespace

} // namespace game
