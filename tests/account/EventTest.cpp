/*
 * Drives dated events, wanted hunts, drone expeditions and daily dungeon entries through a clock
 * that the tests move. Each test writes small tables, skips to a date and goes online where the
 * code needs to know the time. SaveAndRestart then shows what really comes back from the store,
 * and lists such as mails, items and hunts are built again before they are read.
 */
#include "account/Account.h"
#include "account/CDBItem.h"
#include "account/CDBMail.h"
#include "account/CheckedPrefs.h"
#include "account/Grant.h"
#include "account/events/CDBDron.h"
#include "account/events/CDBEvent.h"
#include "account/events/CDBWanted.h"
#include "account/events/EventDungeon.h"
#include "data/TableManager.h"
#include "engine/store/Store.h"
#include "engine/ui/widgets/Button.h"
#include "lobby/drone/PanelDron.h"
#include "lobby/drone/PanelDronChange.h"
#include "support/AccountTest.h"

namespace game {
namespace {

using namespace GameManager;
using ::testing::ElementsAre;

// The tests start on 2026-03-05, when the growth event is running and the collection is still
// months away.
class DatedEventTest : public AccountTest {
protected:
    static constexpr int kCollect = 1004, kGrowth = 1002, kBauble = 61;

    void SetUp() override {
        WriteTable("Data_Event",
                   "UniqueIndex,type,group,dateStart,dateEnd,eventItemIndex,exchangeItemIndex,exchangeRate",
                   {"1004,4,1,2026-12-20,2027-01-05,61,200,100", "1002,2,1,2026-01-01,2026-03-10,0,0,0"});
        // Three tiers at 10, 20 and 30 baubles. The 25 that the test hands out reach two of them,
        // so the 40 gold of the third must never show up in a sum.
        WriteTable("Data_Event_RewardGroup", "UniqueIndex,group,targetCount,reward,count",
                   {"1,1,10,200,1", "2,1,20,200,20", "3,1,30,200,40"});
        WriteTable("Data_Event_Growup", "UniqueIndex,Group,Type,targetCount,reward,count",
                   {"1,1,1,2,200,1", "2,1,2,5,200,20", "3,1,3,1,200,300"});
        GoOnline();
    }

    // Moves the clock by the distance from its present date, then goes online again before loading
    // the event. The tests pass their dates in rising order.
    bool RunsAt(int event, std::string_view date) {
        Skip(*Date::Parse(date) - m_clock->SystemDate());
        GoOnline();
        return CDBEvent::Load(event);
    }
};

TEST_F(DatedEventTest, ACollectionRunsAcrossNewYearAndIsSettledOnce) {
    EXPECT_FALSE(RunsAt(kCollect, "2026-12-19 23:59:59"));
    EXPECT_EQ(CDBEvent::GetData(kCollect), nullptr);
    EXPECT_TRUE(RunsAt(kCollect, "2026-12-20 00:00:00"));
    const int gold = ACCOUNT::Coin();
    AddItem(kBauble, 25);
    const auto& firstTier = *TableManager::_DATA_EVENT_REWARDGROUP().GetRow(1);
    EXPECT_TRUE(CDBEvent::GetItem(kCollect, firstTier));
    EXPECT_FALSE(CDBEvent::GetItem(kCollect, firstTier));

    SaveAndRestart();
    // Settling counts and takes the baubles held, so the inventory has to be there before the
    // event is loaded.
    CDBItem::Build(true);
    EXPECT_TRUE(RunsAt(kCollect, "2027-01-05 23:59:59"));
    // The end date counts as a whole day: the event still runs at 23:59:59 on the 5th and is over
    // one second later.
    EXPECT_FALSE(RunsAt(kCollect, "2027-01-06 00:00:00"));
    // The first tier paid 1 when claimed. The end pays the unclaimed second tier, 20, and
    // exchanges all 25 baubles at 100 gold each, 2500. Claiming a tier therefore uses up no
    // baubles.
    EXPECT_EQ(ACCOUNT::Coin(), gold + 1 + 20 + 2500);
    EXPECT_EQ(CDBItem::GetItemCount(kBauble), 0);

    SaveAndRestart();
    AddItem(kBauble, 5);
    // The day and month fall inside the event's span but the year does not. The new baubles stay,
    // because a settled event takes nothing more.
    EXPECT_FALSE(RunsAt(kCollect, "2027-12-25"));
    EXPECT_EQ(CDBItem::GetItemCount(kBauble), 5);
}

TEST_F(DatedEventTest, ACollectionThatEndsEmptyHandedStaysOpen) {
    EXPECT_TRUE(RunsAt(kCollect, "2027-01-01"));
    EXPECT_FALSE(RunsAt(kCollect, "2027-02-01"));
    // With no baubles there was nothing to settle, and the record is not marked complete.
    EXPECT_FALSE(CDBEvent::GetData(kCollect)->isComplete);
}

TEST_F(DatedEventTest, GrowthMissionsCompleteOneAnotherAndArePaidAtTheEnd) {
    const int gold = ACCOUNT::Coin();
    // The first only opens the event.
    for (int i = 0; i < 4; ++i) CDBEvent::ProcessGrowUp(kGrowth, CDBEvent::kEnchants);
    CDBEvent::ProcessGrowUp(kGrowth, CDBEvent::kRuns);
    // No mission has type 9, so this call must leave the record as it is.
    CDBEvent::ProcessGrowUp(kGrowth, 9);
    EXPECT_TRUE(CDBEvent::GetItem(kGrowth, *TableManager::_DATA_EVENT_GROWUP().GetRow(1)));
    // Four enchants count as 3, since the first call only opened the event. That passes the first
    // mission's target of 2, and a completed mission in turn counts for the third mission, whose
    // target is 1. The third enters `lisComplete` ahead of the one that set it off. One run out of
    // 5 leaves the second mission open.
    EXPECT_EQ(CheckedPrefs::GetString("Event1002"),
              R"({"Index":1002,"isComplete":false,"listGet":[1],"processValue":[3,1,1],"lisComplete":[3,1]})");

    // Ten days lead to the 15th of March, past the end on the 10th, and the restarted game is not
    // online yet.
    SaveAndRestart(Span::FromDays(10));
    EXPECT_FALSE(CDBEvent::Load(kGrowth));
    EXPECT_EQ(ACCOUNT::Coin(), gold + 1) << "offline, nothing is settled";
    EXPECT_FALSE(RunsAt(kGrowth, "2026-04-01"));
    // Going online settles the third mission's 300 on top of the 1 already claimed. The second
    // mission's 20 is not paid.
    EXPECT_EQ(ACCOUNT::Coin(), gold + 301);
}

using WantedTest = AccountTest;

TEST_F(WantedTest, AHuntIsOfferedBeatenPaidOnceAndOpenAgainTheNextDay) {
    WriteTable("Data_Stage_Wanted", "UniqueIndex,wantedChapter,rewardItem01,rewardChance01,rewardItem02",
               {"1,1,21,1000,22", "2,2,21,1000,22", "3,3,21,1000,22"});
    GoOnline();
    Store::SetInt("STAGE_CLEAR_NORMAL", 1);
    CDBWanted::Build(true);
    // One cleared chapter opens no hunt, although the table has a row for chapter 1.
    EXPECT_TRUE(CDBWanted::GetData().empty());
    EXPECT_EQ(CDBWanted::GetRemainTime(), "");

    Store::SetInt("STAGE_CLEAR_NORMAL", 2);
    CDBWanted::ClearChapter(2);
    EXPECT_FALSE(CDBWanted::GetReward(2));
    EXPECT_TRUE(CDBMail::GetMails().empty()) << "the first clear only offers it";
    CDBWanted::Build(true);
    // The row of chapter 3 stays out while only two chapters are cleared.
    EXPECT_EQ(CDBWanted::GetServerData().size(), 2u);
    CDBWanted::ClearChapter(2);
    EXPECT_TRUE(CDBWanted::GetReward(2));

    SaveAndRestart();
    GoOnline();
    CDBMail::Build(true);
    CDBWanted::Build(true);
    EXPECT_FALSE(CDBWanted::GetReward(2)) << "paid once";
    ASSERT_EQ(CDBMail::GetMails().size(), 1u);
    // The mail holds item 21 and not 22, so a chance of 1000 has to be a certainty for this to
    // pass in every run.
    EXPECT_THAT(CDBMail::GetMails()[0]->ListItem(), ElementsAre(21));
    EXPECT_EQ(CheckedPrefs::GetString("WANTED2"), R"({"tableIndex":2,"isClear":true,"isReward":true})");

    Skip(*Date::From(2026, 3, 31, 18, 52, 57) - m_clock->SystemDate());
    GoOnline();
    // From 18:52:57 to midnight it is 5 hours, 7 minutes and 3 seconds.
    EXPECT_EQ(CDBWanted::GetRemainTime(), "05:07:03");
    CDBWanted::Reset();
    EXPECT_EQ(CheckedPrefs::GetString("WANTED2"), R"({"tableIndex":2,"isClear":false,"isReward":false})");

    // Beaten on the 31st of March, and open again on the 31st of May.
    CDBWanted::ClearChapter(2);
    SaveAndRestart(Span::FromDays(61));
    GoOnline();
    CDBWanted::Build(true);
    // The day number is 31 on both dates, so a reset that compared this number alone would not
    // happen.
    EXPECT_EQ(Store::GetInt(CDBWanted::KEY_DAY), 31);
    EXPECT_EQ(CheckedPrefs::GetString("WANTED2"), R"({"tableIndex":2,"isClear":false,"isReward":false})");
}

// One expedition of 30 minutes brings some gold for certain and 4 rubies by chance. The rate of
// 8000 stands for 80 percent.
class DroneTest : public AccountTest {
protected:
    void SetUp() override {
        WriteTable("Data_Dron", "UniqueIndex,time,rewardFixedGroup,rewardAdditionalGroup", {"1,30,1,1"});
        WriteTable("Data_Dron_RewardFixed", "UniqueIndex,group,itemId,min,max", {"1,1,200,10,20"});
        WriteTable("Data_Dron_RewardAdditional", "UniqueIndex,group,itemId,value,rate", {"1,1,100,4,8000"});
    }

    /// Places a drone panel and shows it, as a switch of panels does.
    template <class Panel>
    Ref<Object> ShowPanel(const std::string& layout) {
        const Ref<Object> placed = Template<>(layout).Instantiate(Build("<Canvas/>"));
        placed->GetComponent<Panel>()->Show(true);
        RunFrames();
        return placed;
    }

    /// Sends the drone out and uses a ticket on it, as the ticket's screen does: it is home at once.
    void SendAndUseATicket() {
        // The panel applies the ticket when it is shown, so the expedition and the flag must both
        // be there before. A failed ASSERT leaves only this helper, and the calling test runs on.
        GoOnline();
        CDBDron::SetSelectIndex(1);
        ASSERT_TRUE(CDBDron::StartDron(1));
        ACCOUNT::SetUsingDronTicket("True");
        ShowPanel<PanelDronChange>("UI/Drone/DroneChange");
        ASSERT_EQ(CDBDron::GetState(), DronState::COMPLETE);
    }

    // Filled by GetReward: the fixed reward comes first, and an extra, if one was drawn, comes
    // last.
    std::vector<DronRewardData> m_rewards;
};

TEST_F(DroneTest, AnExpeditionOutlastsARestartAndIsCollectedOnce) {
    // A start needs the game to be online. Further down, index 2 is refused because the table has
    // no such row.
    EXPECT_FALSE(CDBDron::StartDron(1));
    GoOnline();
    EXPECT_FALSE(CDBDron::StartDron(2));
    ASSERT_TRUE(CDBDron::StartDron(1));

    SaveAndRestart(Span::FromMinutes(29));
    GoOnline();
    EXPECT_FALSE(CDBDron::StartDron(1));
    EXPECT_EQ(CDBDron::GetState(), DronState::ING);
    EXPECT_FALSE(CDBDron::GetReward(m_rewards, false));
    Skip(Span::FromMinutes(1));
    GoOffline();
    const int gold = ACCOUNT::Coin();
    // Collecting works offline, and exactly 30 minutes after the start is late enough.
    ASSERT_TRUE(CDBDron::GetReward(m_rewards, false));
    EXPECT_EQ(ACCOUNT::Coin(), gold + m_rewards.at(0).count);

    SaveAndRestart();
    EXPECT_EQ(CDBDron::GetState(), DronState::NONE);
    // A collected expedition leaves an empty text under the key, not an absent one, or the default
    // would come back.
    EXPECT_EQ(CheckedPrefs::GetString("dronData", "absent"), "");
}

TEST_F(DroneTest, AnAdRaisesAmountsAndChancesByAQuarter) {
    constexpr int kTrips = 300;
    GoOnline();
    for (const bool withAd : {false, true}) {
        std::set<int> amounts;
        int extras = 0;
        for (int i = 0; i < kTrips; ++i) {
            CDBDron::StartDron(1);
            Skip(Span::FromHours(1));
            ASSERT_TRUE(CDBDron::GetReward(m_rewards, withAd));
            amounts.insert(m_rewards[0].count);
            // Without an extra, the last entry is the gold and does not match. The extra stays at
            // 4 with an ad too; only its chance rises.
            extras += m_rewards.back() == Reward{100, 4} ? 1 : 0;
        }
        // The upper bound of 20 is never drawn, so amounts run from 10 to 19. A quarter more,
        // rounded down, makes 12 of 10 (12.5) and 23 of 19 (23.75).
        EXPECT_EQ(*amounts.begin(), withAd ? 12 : 10);
        EXPECT_EQ(*amounts.rbegin(), withAd ? 23 : 19);
        // An ad lifts 80 percent to 100, so every trip must bring the extra. Without one, 240 of
        // 300 are expected, and the margin of 25 is about 3.6 standard deviations.
        EXPECT_NEAR(extras, withAd ? kTrips : kTrips * 0.8, withAd ? 0 : 25);
    }
}

TEST_F(DroneTest, ATicketCutsShortOnlyTheExpeditionItWasUsedOn) {
    // What a used ticket leaves: the flag, which brings this expedition home again at each start.
    SendAndUseATicket();
    // Collected from the summary, not the panel that holds the ticket.
    ShowPanel<PanelDron>("UI/Drone/Summary")->Find("btnGet")->GetComponent<Button>()->OnClick();
    ASSERT_EQ(CDBDron::GetState(), DronState::NONE);

    ASSERT_TRUE(CDBDron::StartDron(1));
    SaveAndRestart();
    GoOnline();
    // Showing the panel would bring this second expedition home if collecting the first had left
    // the ticket's flag set.
    ShowPanel<PanelDronChange>("UI/Drone/DroneChange");
    EXPECT_EQ(CDBDron::GetState(), DronState::ING);
}

// The flag is the device's alone: a new device of the player finds the drone home only if its record says so.
TEST_F(DroneTest, ATicketBringsTheDroneHomeForTheWholeAccount) {
    SendAndUseATicket();

    // Without the flag, only the saved expedition itself can tell that the drone is home.
    Store::DeleteKey("ACCOUNT_UsingDronTicket");
    SaveAndRestart();
    GoOnline();
    EXPECT_EQ(CDBDron::GetState(), DronState::COMPLETE);
}

TEST_F(DroneTest, AnExpeditionToAChapterThatIsGoneComesBackEmpty) {
    CheckedPrefs::SetString("dronData", R"({"index":77})");
    // No row 77 exists to give a duration. Reading the expedition as complete lets the player
    // collect nothing and send the drone out again, instead of waiting forever.
    EXPECT_EQ(CDBDron::GetState(), DronState::COMPLETE);
    EXPECT_TRUE(CDBDron::GetReward(m_rewards, false));
    EXPECT_TRUE(m_rewards.empty());
    EXPECT_EQ(CDBDron::GetState(), DronState::NONE);
}

using EventDungeonTest = AccountTest;

TEST_F(EventDungeonTest, EntriesAreLimitedEachDay) {
    WriteTable("Data_DailyDungeon", "UniqueIndex,EnterLimit", {"1,3", "2,3"});
    GoOnline();
    const int today = m_clock->SystemDate().DayOfYear();
    // Entries saved before they had a date keep to the day of the year.
    LoadEventDungeonData({{1, 1, today}, {2, 3, today - 1}});
    // Today's entry keeps its count of 1, while yesterday's 3 read as 0. Two more entries then
    // bring the first dungeon to its limit of 3.
    EXPECT_EQ(EventDungeonInfo()[0].playCount, 1);
    EXPECT_EQ(EventDungeonInfo()[1].playCount, 0);
    for (int i = 0; i < 2; ++i) PlayEventDungeon(1);
    EXPECT_EQ(GetEventDungeonData(1).playCount, 3);
    EXPECT_FALSE(isPlayEventDungeon(1));

    Skip(Span::FromDays(1));
    PlayEventDungeon(1);
    EXPECT_EQ(GetEventDungeonData(1).playCount, 1);
    EXPECT_TRUE(isPlayEventDungeon(1));

    // The same day of the next year is another day.
    Skip(Span::FromDays(365));
    // The skips of 1 and 365 days land on the same day number, so the zero below shows that the
    // year is compared as well.
    EXPECT_EQ(m_clock->SystemDate().DayOfYear(), today + 1);
    EXPECT_EQ(GetEventDungeonData(1).playCount, 0);
}

TEST_F(EventDungeonTest, WeekdayListsAreReadLeniently) {
    GoOnline(); // on a Thursday
    // Days count from Monday as 1, so Thursday is 4. Parts that are no number are passed over, and
    // -1 opens every day.
    for (const char* open : {"4", "1,x,4", "-1"}) EXPECT_TRUE(checkDayOfWeek(open)) << open;
    for (const char* closed : {"", "1,3,5"}) EXPECT_FALSE(checkDayOfWeek(closed)) << closed;
    EXPECT_THAT(GetDayOfWeek("1,x,3"), ::testing::MatchesRegex("Mon[a-z]* Wed[a-z]* "));
    // A -1 anywhere in the list gives an empty text, even beside a named day.
    EXPECT_EQ(GetDayOfWeek("1,-1"), "");
}

} // namespace
} // namespace game
