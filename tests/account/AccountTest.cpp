#include "account/Account.h"

#include <fstream>

#include "account/CDBBattle.h"
#include "account/CDBItem.h"
#include "account/GameManager.h"
#include "account/JSONDate.h"
#include "account/Record.h"
#include "account/Talent.h"
#include "engine/store/Store.h"
#include "engine/time/Clock.h"
#include "support/AccountTest.h"

namespace game {
namespace {

using namespace GameManager;
using testing::ElementsAre;

TEST_F(AccountTest, ReadingAFreshAccountStoresNothing) {
    EXPECT_EQ(std::tuple(ACCOUNT::Lv(), ACCOUNT::Exp(), ACCOUNT::Coin(), ACCOUNT::CashTotal()),
              std::tuple(1, 0, 100, 1000));
    EXPECT_EQ(TALENT::Lv(), 1);
    EXPECT_EQ(CDBBattle::Current().playerLevel, 1);
    EXPECT_FALSE(Store::HasUnsavedChanges());
}

TEST_F(AccountTest, TheFirstStartIsKeptOnceAndCountsOnTheUptimeClock) {
    const Date start = Clock::Uptime();
    m_clock->Advance(Span::FromHours(2));
    EXPECT_EQ(ACCOUNT::DateFirstStart(), Clock::Uptime());
    ACCOUNT::KeepFirstStart();
    m_clock->Advance(Span::FromHours(3));
    ACCOUNT::KeepFirstStart();
    EXPECT_NEAR((Clock::Uptime() - ACCOUNT::DateFirstStart()).TotalHours(), 3, 0.01);
    EXPECT_NEAR((ACCOUNT::DateFirstStart() - start).TotalHours(), 2, 0.01);
}

TEST_F(AccountTest, RubiesAreSpentFreeOnesFirst) {
    struct Case {
        int cash, premium, price;
        bool paid;
        int cashLeft, premiumLeft, ledger;
    };
    for (const Case c :
         {Case{10, 50, 10, true, 0, 50, 10}, {10, 50, 30, true, 0, 30, 0}, {10, 15, 30, false, 10, 15, 0}}) {
        Store::DeleteAll();
        ACCOUNT::SetCash(c.cash);
        ACCOUNT::SetPremiumCash(c.premium);
        EXPECT_EQ(ACCOUNT::UseCash(c.price), c.paid);
        EXPECT_EQ(ACCOUNT::Cash(), c.cashLeft);
        EXPECT_EQ(ACCOUNT::PremiumCash(), c.premiumLeft);
        EXPECT_EQ(Store::GetInt("UC"), c.ledger);
    }
}

TEST_F(AccountTest, GoldIsAnnouncedUploadedAndNeverWraps) {
    GoOnline();
    std::vector<int> heard;
    ACCOUNT::Events()._EventChangeCoin.Add([&](int coin) { heard.push_back(coin); });
    EXPECT_FALSE(ACCOUNT::UseCoin(101));
    EXPECT_TRUE(ACCOUNT::UseCoin(40));
    ACCOUNT::AddCoin(INT32_MAX);
    EXPECT_THAT(heard, ElementsAre(60, INT32_MAX));
    RunSeconds(4);
    EXPECT_THAT(m_uploads, ElementsAre(SYNC_TYPE::ACCOUNT));
}

TEST_F(AccountTest, ExperienceGainsSeveralLevelsAndStopsAtTheTablesEnd) {
    WriteTable("Data_AccountExp", "UniqueIndex,NeedExp", {"1,10", "2,20", "3,30"});
    ACCOUNT::AddExp(35);
    EXPECT_EQ(std::tuple(ACCOUNT::Lv(), ACCOUNT::Exp(), ACCOUNT::NeedExp()), std::tuple(3, 5, 30));
    ACCOUNT::AddExp(100);
    EXPECT_EQ(std::tuple(ACCOUNT::Lv(), ACCOUNT::Exp(), ACCOUNT::NeedExp()), std::tuple(4, 75, INT32_MAX));
}

TEST_F(AccountTest, StoriesAreRecordedOnce) {
    WriteTable("Data_Stage_Chapter_Story", "UniqueIndex,ChapterIndex", {"12,3", "5,4"});
    EXPECT_TRUE(ACCOUNT::AddOpenStory(12));
    EXPECT_TRUE(ACCOUNT::AddOpenStory(7));
    EXPECT_FALSE(ACCOUNT::AddOpenStory(7));
    EXPECT_FALSE(ACCOUNT::AddOpenStory(1));
    EXPECT_EQ(Store::GetString("ACCOUNT_OpenStory"), "12;7;");
    EXPECT_THAT(ACCOUNT::GetOpenStory(), ElementsAre(12, 7));
    EXPECT_TRUE(ACCOUNT::CheckStroy(3));
    EXPECT_FALSE(ACCOUNT::CheckStroy(4));
}

TEST_F(AccountTest, TimeStandsWhileAnyReasonIsHeld) {
    Pause(ePauseType::Battle, true);
    Pause(ePauseType::Battle, true);
    Pause(ePauseType::Battle_Pause, false);
    Pause(ePauseType::Battle, false);
    EXPECT_EQ(Time::Scale(), 0);
    Pause(ePauseType::Battle, false);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(AccountTest, ThePasswordLiesOnlyInAPrivateFile) {
    ACCOUNT::SetAccountPW("open sesame");
    ACCOUNT::SetAccountID("guest");
    SaveAndRestart();
    EXPECT_EQ(ACCOUNT::AccountPW(), "open sesame");

    using std::filesystem::perms;
    std::vector<perms> holders;
    for (const auto& entry : std::filesystem::directory_iterator(m_options.dataDir)) {
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string content{std::istreambuf_iterator<char>(file), {}};
        if (content.find("open sesame") != content.npos) holders.push_back(entry.status().permissions());
    }
    EXPECT_THAT(holders, ElementsAre(perms::owner_read | perms::owner_write));
    EXPECT_FALSE(Store::HasKey("ACCOUNT_PW"));
}

TEST_F(AccountTest, AWipeLeavesNothingSavedHeldOrWaitingToBeUploaded) {
    GoOnline();
    ACCOUNT::SetAccountPW("open sesame");
    ACCOUNT::AddCoin(5);
    CDBItem::Build(true);
    CDBBattle::Current().isBattle = true;

    WipeAccount();
    RunSeconds(4);
    EXPECT_EQ(ACCOUNT::AccountPW(), "");
    EXPECT_FALSE(Store::HasKey("ACCOUNT_Coin"));
    EXPECT_TRUE(CDBItem::GetItemList().empty());
    EXPECT_FALSE(CDBBattle::Current().isBattle);
    EXPECT_TRUE(m_uploads.empty());
}

TEST_F(AccountTest, TalentsAndTheRunComeBackAfterARestart) {
    TALENT::AddLevel(10);
    TALENT::AddLevel(10);
    CDBBattle& run = CDBBattle::Current();
    run.isBattle = true;
    run.currentExp = 0.1f;
    run.listStage = {3, 1, 2};
    run.learn_Ability = {{14}, {2}};
    run.AddRewardData({9});
    run.Save();
    const std::string saved = run.ToJson();
    run.get_coin = 50;

    SaveAndRestart();
    EXPECT_EQ(TALENT::GetLevel(eTALENT_TYPE::MOVIN_SHOT), 2);
    EXPECT_EQ(TALENT::Lv(), 3);
    EXPECT_EQ(CDBBattle::Current().ToJson(), saved);
    EXPECT_THAT(saved, testing::HasSubstr(R"("get_reward":[{"uniqueIndex":9}],"get_luckyback_reward":[],)"
                                          R"("learn_Ability":[{"abilityType":14},{"abilityType":2}])"));

    Store::SetString("battle_data", R"({"isBattle":tr)");
    EXPECT_FALSE(CDBBattle::Load().isBattle);
}

TEST_F(AccountTest, AMissionsRecordIsItsLatestRun) {
    EXPECT_FALSE(RECORD::Load(4, 2));
    for (const int zone : {9, 3}) {
        CDBBattle::Current().playZoneIndex = zone;
        RECORD::Save(4, 2);
    }
    EXPECT_TRUE(Store::HasKey("RECORD__4_2"));
    EXPECT_EQ(RECORD::Load(4, 2).value().floor, 3);
}

TEST(JSONDateTest, AnUnsetOrImpossibleDateIsTheEarliest) {
    JSONDate date;
    EXPECT_EQ(date.GetDateTime(), Date());
    date.SetDateTime(*Date::From(2028, 2, 29, 23, 59, 58));
    EXPECT_EQ(date.GetDateTime().ToString(), "2028-02-29 23:59:58");
    date.year = 2027;
    EXPECT_EQ(date.GetDateTime(), Date());
}

} // namespace
} // namespace game
