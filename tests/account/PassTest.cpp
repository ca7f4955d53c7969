/*
 * Takes the battle pass, attendance, the month pass and the special package through dates,
 * restarts and time offline. Rewards are paid in gold, so the gain since SetUp tells how many
 * payments were made. ComeBackAfter restarts on a later day and goes online again, because these
 * passes need to know the date.
 */
#include "account/Account.h"
#include "account/CDBMail.h"
#include "account/CheckedPrefs.h"
#include "account/passes/CDBAttendance.h"
#include "account/passes/CDBMonthPass.h"
#include "account/passes/CDBPass.h"
#include "account/passes/CDBSpecialPackage.h"
#include "data/TableManager.h"
#include "support/AccountTest.h"

namespace game {
namespace {

using namespace GameManager;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class PassTest : public AccountTest {
protected:
    void SetUp() override {
        WriteTable("Data_Reward", "UniqueIndex,group,itemId,count", {"1,1,200,10"});
        WriteTable("Data_BattlePass_Group", "UniqueIndex,NeedPoint,ItemIndex1,ItemValue1,ItemIndex3,ItemValue3",
                   {"1,50,200,1,200,100"});
        std::vector<std::string> days;
        // Each package day pays reward group 1, which is 10 gold. The first seven rows then serve
        // as the attendance table.
        for (int day = 1; day <= CDBSpecialPackage::kRewardDays; ++day) days.push_back(fmt::format("{},1", day));
        WriteTable("Data_Shop_SpecialPackage", "UniqueIndex,RewardGroupIndex", days);
        days.resize(7);
        WriteTable("Data_Attendance", "UniqueIndex,RewardGroupIndex", days);
        m_goldAtStart = ACCOUNT::Coin();
        GoOnline();
    }

    int GoldGained() const { return ACCOUNT::Coin() - m_goldAtStart; }
    void ComeBackAfter(int days) {
        SaveAndRestart(Span::FromDays(days));
        GoOnline();
    }

    int m_goldAtStart = 0;
};

TEST_F(PassTest, TiersOpenWithPointsAndPremiumTracksWithThePass) {
    const auto* tier = TableManager::_DATA_BATTLEPASS_GROUP().GetRow(1);
    CDBPass::AddPoint(49);
    GoOffline();
    // A point earned offline is dropped, which leaves 49, one short of the tier. Buying the pass
    // offline is refused too.
    CDBPass::AddPoint(1);
    EXPECT_FALSE(CDBPass::ActivePass());
    GoOnline();
    EXPECT_FALSE(CDBPass::IsNew());
    EXPECT_FALSE(CDBPass::GetReward(tier, CDBPass::kNormal));

    CDBPass::AddPoint(1);
    EXPECT_TRUE(CDBPass::IsNew());
    EXPECT_TRUE(CDBPass::GetReward(tier, CDBPass::kNormal));
    EXPECT_FALSE(CDBPass::IsNew());
    EXPECT_TRUE(CDBPass::ActivePass());
    // The tier was already claimed on the normal track, but the pass opens the premium tracks of
    // the same tier, so there is something new again.
    EXPECT_TRUE(CDBPass::IsNew());
    EXPECT_TRUE(CDBPass::GetReward(tier, CDBPass::kPremium2));
    // There is no track 3. The 101 gold below are 1 from the normal track and 100 from the second
    // premium one.
    EXPECT_FALSE(CDBPass::GetReward(tier, 3));
    EXPECT_EQ(GoldGained(), 101);
    EXPECT_EQ(
        CheckedPrefs::GetString("passData"),
        R"({"point":50,"IsPremium":true,"dateEnd":{"year":2026,"month":3,"day":19,"hour":12,"minute":0,"second":0},)"
        R"("listGetNormal":[1],"listGetPremium":[],"listGetPremium2":[1]})");
}

TEST_F(PassTest, ASeasonRunsThroughItsLastInstantAndTheNextStaysOnTheGrid) {
    CDBPass::AddPoint(60);
    CDBPass::ActivePass();
    const Date firstEnd = CDBPass::GetData()->dateEnd.GetDateTime();
    Skip(Span::FromHours(1));
    // A season lasts 14 days, and only whole days are counted after the first hour.
    EXPECT_EQ(CDBPass::GetRemainDay(), 13);
    Skip(firstEnd - m_clock->SystemDate());
    CDBPass::UpdateData();
    // The end itself still belongs to the season, which is over one second later.
    EXPECT_TRUE(CDBPass::IsPremium());
    Skip(Span::FromSeconds(1));
    EXPECT_FALSE(CDBPass::IsPremium());

    ComeBackAfter(30);
    ASSERT_TRUE(CDBPass::Load());
    EXPECT_EQ(CDBPass::point(), 0);
    // About 30 days after the first end, two more seasons of 14 days have passed and a third is
    // running, so it ends 42 days after the first. Starting a season at the day of return would
    // break this grid.
    EXPECT_NEAR((CDBPass::GetData()->dateEnd.GetDateTime() - firstEnd.AddDays(42)).TotalSeconds(), 0, 60);
}

TEST_F(PassTest, WhatComesAfterASeasonsEndGoesIntoTheNext) {
    CDBPass::AddPoint(60);
    Skip(Span::FromDays(15));
    CDBPass::AddPoint(5);
    CDBPass::UpdateData();
    // The 60 points go with the old season. The 5 came after its end, so the update must not wipe
    // them.
    EXPECT_EQ(CDBPass::point(), 5);

    Skip(Span::FromDays(15));
    CDBMail::SendGrant("Pass", 2001, 1);
    // The pass is claimed from the mail when another season has run out. It has to go to the new
    // season, or the update would take it away at once.
    EXPECT_TRUE(CDBMail::GetMails().back()->GetReward(false));
    CDBPass::UpdateData();
    EXPECT_TRUE(CDBPass::IsPremium());
}

TEST_F(PassTest, RecordsWithoutADateStartAfresh) {
    // The 31st of February is no date. The package's day is the largest int, which could not be
    // counted up without overflowing.
    CheckedPrefs::SetString("passData", R"({"point":9,"dateEnd":{"year":2026,"month":2,"day":31}})");
    CheckedPrefs::SetString("SpecialPackage", R"({"day":2147483647})");
    ASSERT_TRUE(CDBPass::Load());
    EXPECT_EQ(CDBPass::point(), 0);
    EXPECT_THAT(CDBPass::GetRemainDay(), ::testing::AllOf(::testing::Ge(0), ::testing::Le(14)));
    ASSERT_TRUE(CDBSpecialPackage::Load());
    EXPECT_EQ(CDBSpecialPackage::day(), 1);
}

TEST_F(PassTest, AttendanceCountsOneStepForEachDayOfPlayAndPaysEachOnce) {
    // The pauses grow from 1 to 7 days, yet each return moves the step by one: days away are not
    // counted. Coming back after 0 days shows that a claim survives a restart.
    for (int day = 1; day <= 7; ++day) {
        ASSERT_TRUE(CDBAttendance::IsAvailable());
        EXPECT_EQ(CDBAttendance::step(), day);
        EXPECT_FALSE(CDBAttendance::IsExpiration());
        const auto& row = *TableManager::_DATA_ATTENDANCE().GetRow(day);
        EXPECT_TRUE(CDBAttendance::Get(row));
        ComeBackAfter(0);
        EXPECT_FALSE(CDBAttendance::IsAvailable());
        // The row is looked up again, since the reference was taken before the restart.
        EXPECT_FALSE(CDBAttendance::Get(*TableManager::_DATA_ATTENDANCE().GetRow(day)));
        ComeBackAfter(day);
    }
    ASSERT_TRUE(CDBAttendance::Load());
    EXPECT_TRUE(CDBAttendance::IsExpiration());
    EXPECT_EQ(GoldGained(), 70);
}

TEST_F(PassTest, TheMonthPassPaysOnlyOnceBought) {
    const auto& firstDay = *TableManager::_DATA_ATTENDANCE().GetRow(1);
    ASSERT_TRUE(CDBMonthPass::Load());
    EXPECT_FALSE(CDBMonthPass::Get(firstDay));
    EXPECT_TRUE(CDBMonthPass::ActivePass());
    EXPECT_TRUE(CDBMonthPass::Get(firstDay));
    // The month pass uses the same row but keeps its own record, so attendance still has its
    // reward for today.
    EXPECT_TRUE(CDBAttendance::IsAvailable());
    EXPECT_THAT(CheckedPrefs::GetString("MonthPass"),
                ::testing::StartsWith(R"({"isPurchase":true,"step":1,"expiration":{"year":2026,"month":4,"day":5,)"));
}

TEST_F(PassTest, ThePackagePaysEachDayOnceAcrossNewYearAndThenEnds) {
    Skip(*Date::From(2026, 12, 29, 23) - m_clock->SystemDate());
    // The first look happens on the 29th of December, and the package's days count from here.
    EXPECT_FALSE(CDBSpecialPackage::IsActive());
    ComeBackAfter(2);
    CDBMail::SendGrant("Package", 2002, 1);
    EXPECT_TRUE(CDBMail::GetMails().back()->GetReward(false));
    // Bought on the third day, the package pays the two earlier days as well.
    EXPECT_THAT(CDBSpecialPackage::CheckItem(), ElementsAre(1, 2, 3));
    EXPECT_THAT(CDBSpecialPackage::CheckItem(), IsEmpty());

    Skip(Span::FromHours(2));
    EXPECT_TRUE(CDBSpecialPackage::IsAvailable());
    // Two hours lead from 23:00 on the 31st to the 1st of January, which is day 4 although the day
    // of the year starts over.
    EXPECT_THAT(CDBSpecialPackage::CheckItem(), ElementsAre(4));
    EXPECT_FALSE(CDBSpecialPackage::CheckComplete());

    ComeBackAfter(12);
    // The 14 days are over, but the package stays active until the days left over are collected.
    // In all it pays 14 times 10 gold.
    EXPECT_TRUE(CDBSpecialPackage::IsActive());
    CDBSpecialPackage::CheckItem();
    EXPECT_TRUE(CDBSpecialPackage::CheckComplete());
    EXPECT_FALSE(CDBSpecialPackage::IsActive());
    EXPECT_EQ(GoldGained(), 140);
}

TEST_F(PassTest, APackageBoughtAfterALongAbsenceIsNotWiped) {
    CDBSpecialPackage::Load();
    ComeBackAfter(40);
    EXPECT_TRUE(CDBSpecialPackage::ActivePackage());
    EXPECT_TRUE(CDBSpecialPackage::IsActive());
    // The record made 40 days earlier has long run out. The purchase must start over at day 1, not
    // inherit that age.
    EXPECT_THAT(CDBSpecialPackage::CheckItem(), ElementsAre(1));
}

} // namespace
} // namespace game
