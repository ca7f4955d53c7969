#include "account/CDBMail.h"

#include "account/Account.h"
#include "account/CheckedPrefs.h"
#include "engine/store/Store.h"
#include "support/InventoryTest.h"

namespace game {
namespace {

using namespace GameManager;
using testing::ElementsAre;

class CDBMailTest : public InventoryTest {
protected:
    CDBMailTest() { GoOnline(); }

    std::string In(double seconds) const { return m_clock->SystemDate().AddSeconds(seconds).ToString(); }
    MailPtr Gift(const std::vector<int>& ids, const std::vector<int>& counts) const {
        CDBMail::SetData("Gift", "For you", In(60), ids, counts);
        return CDBMail::GetMails().back();
    }
    static int Waiting() { return static_cast<int>(CDBMail::GetMails().size()); }
};

TEST_F(CDBMailTest, AMailSurvivesARestartAndPaysOnce) {
    Gift({kGold, 777, kBow}, {50, 1, 2});
    EXPECT_EQ(CheckedPrefs::GetString("mail_totalList_A"), "1,");
    SaveAndRestart();
    CDBMail::Build(true);
    const MailPtr outdated = CDBMail::GetMails().at(0);
    CDBMail::Build(true);
    const MailPtr mail = CDBMail::GetMails().at(0);

    EXPECT_TRUE(mail->GetReward(true));
    EXPECT_FALSE(mail->GetReward(true));
    EXPECT_FALSE(outdated->GetReward(true));
    EXPECT_EQ(std::tuple(ACCOUNT::Coin(), Held(), Waiting()), std::tuple(150, 2, 0));
    EXPECT_EQ(mail->Title(), "Gift");
    EXPECT_FALSE(Store::HasKey("mail_data_1"));
    EXPECT_EQ(CheckedPrefs::FindString("mail_totalList_A"), "");
}

TEST_F(CDBMailTest, ExpiryGoesByTheUptimeClock) {
    EXPECT_EQ(CDBMail::SetData("", "", In(-1), kGold, 1, true), 0);
    EXPECT_EQ(CDBMail::SetData("", "", "soon", kGold, 1, true), 0);
    EXPECT_EQ(CDBMail::SetData("", "", In(10), kGold, 1, true), 1);
    m_clock->SetSystemDate(m_clock->SystemDate().AddDays(1));
    Skip(Span::FromSeconds(10));
    EXPECT_FALSE(CDBMail::GetMails()[0]->IsExpired());
    Skip(Span::FromSeconds(1));
    EXPECT_TRUE(CDBMail::GetMails()[0]->IsExpired());
}

TEST_F(CDBMailTest, DamagedRecordsAreHarmlessAndOrphansIgnored) {
    CheckedPrefs::SetString("mail_totalList_A", "4,4,x,6,");
    Store::SetString("mail_data_6", R"({"expireTime":"?","listItem":[200,100],"listItemCount":[5]})");
    Store::SetString("mail_data_7", R"({"listItem":[100],"listItemCount":[9999]})");
    CDBMail::Build(true);
    EXPECT_EQ(CDBMail::GetMails().at(1)->ExpireTime().ToString(), "2026-04-05 12:00:00");
    EXPECT_EQ(Gift({kGold}, {1})->UniqueIndex(), 7);

    for (const MailPtr& mail : std::vector(CDBMail::GetMails())) mail->GetReward(true);
    EXPECT_EQ(std::tuple(ACCOUNT::Coin(), ACCOUNT::Cash(), Waiting()), std::tuple(106, 1000, 0));
}

TEST_F(CDBMailTest, EveryBoxIsDrawnAndRemembered) {
    const MailPtr mail = Gift({kBox}, {20});
    mail->GetReward(true);
    ASSERT_EQ(mail->Draws().size(), 20);
    std::map<int, int> drawn;
    for (const auto& draw : mail->Draws()) drawn[draw.itemId] += draw.count;
    EXPECT_THAT(drawn,
                ElementsAre(std::pair(kGold, ACCOUNT::Coin() - 100), std::pair(kChip, CDBItem::GetItemCount(kChip))));
}

TEST_F(CDBMailTest, AMailThatCannotPayEverythingStaysAndPaysNothing) {
    GoOffline();
    for (const int blocked : {kPass, kFortnight, kEmptyBox})
        EXPECT_FALSE(Gift({kGold, blocked}, {50, 1})->GetReward(true));
    EXPECT_EQ(std::tuple(ACCOUNT::Coin(), Waiting()), std::tuple(100, 3));
}

TEST_F(CDBMailTest, APackageUnpacksIntoMails) {
    Gift({kStarter}, {1})->GetReward(true);
    std::vector<std::pair<int, int>> contents;
    for (const MailPtr& mail : CDBMail::GetMails())
        contents.emplace_back(mail->ListItem().at(0), mail->ListItemCount().at(0));
    EXPECT_THAT(contents,
                ElementsAre(std::pair(kBox, 1), std::pair(kBox, 1), std::pair(kBox, 1), std::pair(kGold, 500)));
}

TEST_F(CDBMailTest, APushMessageChoosesItsIndexAndLosesNoOtherMail) {
    CDBMail::SetData({{"item", "200_1"}, {"title", "No key"}});
    CDBMail::SetData({{"key", "1"}, {"item", "200_1,100"}});
    EXPECT_EQ(Waiting(), 0);

    CDBMail::SetData({{"key", "1"}, {"item", "100_50,200_1000"}});
    EXPECT_FALSE(Store::HasKey("CDBMail.smartUniqueIndex"));
    EXPECT_EQ(CDBMail::GetMails().at(0)->ExpireTime().ToString(), "2026-03-12 12:00:00");
    EXPECT_EQ(Gift({kGold}, {1})->UniqueIndex(), 2);
    CDBMail::SetData({{"key", "2"}, {"item", "200_10"}});

    for (const MailPtr& mail : std::vector(CDBMail::GetMails())) mail->GetReward(true);
    EXPECT_EQ(std::tuple(ACCOUNT::Coin(), ACCOUNT::Cash()), std::tuple(1111, 1050));
}

} // namespace
} // namespace game
