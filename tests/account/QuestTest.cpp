/*
 * Feeds triggers to QuestManager, directly or by spending cash and watching ads, and checks what
 * is counted, listed, paid and started over. Start goes online first and then builds the quests,
 * since they depend on the date. Daily quests give points to the box and the pass; achievements
 * form chains whose steps count together but are listed one at a time.
 */
#include "account/Account.h"
#include "account/GameManager.h"
#include "account/PointOfChurn.h"
#include "account/passes/CDBPass.h"
#include "account/quests/QuestManager.h"
#include "engine/store/Store.h"
#include "online/ads/SDKManager.h"
#include "support/AccountTest.h"

namespace game {
namespace {

using namespace GameManager;
using enum eQUEST_TRIGGER;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::IsSupersetOf;

class QuestTest : public AccountTest {
protected:
    static constexpr int kLogin = 1, kTwoRuns = 2, kFirstStep = 11, kSecondStep = 12, kLate = 21;

    void SetUp() override {
        // The second step of group 10 stands before the first, so the order has to come from the
        // `step` column and not from the rows. Quest 21 opens only with chapter 3.
        WriteTable("Data_Quest",
                   "UniqueIndex,group,step,type,trigger,targetCount,reward_id_1,reward_count_1,openChapter",
                   {"1,1,1,1,10,1,0,20,0", "2,2,1,1,3,2,0,30,0", "12,10,2,2,6,2,200,70,0", "11,10,1,2,6,1,200,5,0",
                    "21,20,1,2,14,1,200,1,3"});
    }

    void Start() {
        GoOnline();
        QuestManager::Build();
    }
    static QuestManager& Quests() { return QuestManager::Instance(); }
    static bool Claim(int index) { return Quests().GetReward(QuestManager::GetData(index)); }
    // Gives the table indexes in the order in which the manager lists the quests.
    static std::vector<int> Listed(int type) {
        std::vector<QuestPtr> list;
        Quests().GetQuestList(type, list);
        std::vector<int> indexes;
        for (const QuestPtr& quest : list) indexes.push_back(quest->tableIdx());
        return indexes;
    }
};

TEST_F(QuestTest, AChainCountsAheadPaysEachStepOnceAndStaysClaimed) {
    ACCOUNT::UseCash(1);
    Start();
    initPointOfChurn();
    EXPECT_FALSE(Claim(kFirstStep)) << "what came before the build is not counted";
    EXPECT_THAT(Listed(CDBQuest::kAchievement), ElementsAre(kFirstStep));

    for (int i = 0; i < 3; ++i) ACCOUNT::UseCash(1);
    // Spending three times meets the targets of 1 and 2. The second step counts from the first
    // spend on, although it is not listed yet.
    EXPECT_THAT(pointOfChurn()->action, ElementsAre("q_11", "q_12"));
    const int gold = ACCOUNT::Coin();
    EXPECT_TRUE(Claim(kFirstStep));
    EXPECT_FALSE(Claim(kFirstStep));
    EXPECT_THAT(Listed(CDBQuest::kAchievement), ElementsAre(kSecondStep));

    SaveAndRestart();
    Start();
    // The count stops at the target, 1 of the three spends. `isClear` stays false, so the claim is
    // told by `isRewardGet` alone.
    EXPECT_EQ(Store::GetString("quest_data_11"), R"({"tableIndex":11,"isClear":false,"isRewardGet":true,"stack":1})");
    EXPECT_FALSE(Claim(kFirstStep));
    EXPECT_TRUE(Claim(kSecondStep));
    EXPECT_EQ(ACCOUNT::Coin(), gold + 75);
    EXPECT_THAT(Listed(CDBQuest::kAchievement), IsEmpty());
    // Claimed quests leave the player's list but not the manager's.
    EXPECT_EQ(Quests().GetList().size(), 5u);
}

TEST_F(QuestTest, AQuestOfALaterChapterCountsBeforeItIsListed) {
    Start();
    Quests().UpdateQuest(equip_compose);
    // The finished quest is the one of chapter 3, which the list below still leaves out.
    EXPECT_TRUE(Quests().HasCompleteQuest(CDBQuest::kAchievement));
    EXPECT_THAT(Listed(CDBQuest::kAchievement), ElementsAre(kFirstStep));
    Store::SetInt("STAGE_CLEAR_NORMAL", 3);
    EXPECT_THAT(Listed(CDBQuest::kAchievement), ElementsAre(kFirstStep, kLate));
    GoOffline();
    EXPECT_FALSE(Quests().HasCompleteQuest());
}

TEST_F(QuestTest, DailyQuestsFillTheBoxAndThePassAndStartOverEachDay) {
    Start();
    Quests().UpdateQuest(stage_play, 2);
    // Held across the change of day, to show that a finished quest of yesterday can no longer be
    // claimed through an old pointer.
    const QuestPtr yesterdays = QuestManager::GetData(kTwoRuns);
    EXPECT_TRUE(Claim(kLogin));
    EXPECT_EQ(CDBQuest::boxPoint(), 20);
    EXPECT_EQ(CDBPass::point(), 20);
    // Building again on the same day must not start the daily quests over.
    QuestManager::Build();
    EXPECT_THAT(Listed(CDBQuest::kDaily), ElementsAre(kTwoRuns));
    RunSeconds(4);
    EXPECT_THAT(m_uploads, IsSupersetOf({SYNC_TYPE::QUEST, SYNC_TYPE::QUEST_DAY, SYNC_TYPE::BOX, SYNC_TYPE::PASS}));

    Skip(Span::FromDays(1));
    QuestManager::Build();
    EXPECT_EQ(CDBQuest::boxPoint(), 0);
    EXPECT_FALSE(Quests().GetReward(yesterdays));
    EXPECT_EQ(QuestManager::GetData(kTwoRuns)->count(), 0);
    EXPECT_THAT(Listed(CDBQuest::kDaily), ElementsAre(kTwoRuns, kLogin));
    EXPECT_TRUE(Claim(kLogin));
    // The pass adds up over the days, 20 and 20, while the box went back to 0.
    EXPECT_EQ(CDBPass::point(), 40);
}

TEST_F(QuestTest, DailyQuestsStartOverOnTheSameDayOfALaterMonth) {
    Start();
    EXPECT_TRUE(Claim(kLogin));
    SaveAndRestart(Span::FromDays(31)); // from the 5th of March to the 5th of April
    Start();
    // The day number is 5 in both months, so it cannot have told them apart; the date under
    // KEY_DATE does.
    EXPECT_EQ(Store::GetInt(QuestManager::KEY_DAY), 5);
    EXPECT_THAT(Listed(CDBQuest::kDaily), ElementsAre(kLogin, kTwoRuns));
    EXPECT_TRUE(Claim(kLogin));

    // A save from before the date was kept goes by the day of the month alone, and is not reset again today.
    Store::DeleteKey(QuestManager::KEY_DATE);
    SaveAndRestart(Span::FromHours(1));
    Start();
    EXPECT_FALSE(Claim(kLogin));
    // The date is written only when the quests start over, and the day number says that this has
    // happened today.
    EXPECT_EQ(Store::GetString(QuestManager::KEY_DATE), "");
}

TEST_F(QuestTest, ABoxPaysOnceADayAcrossRestarts) {
    WriteTable("Data_Quest_Box", "UniqueIndex,reward_id_1,reward_count_1,reward_id_2,reward_id_3,reward_count_3",
               {"5,200,7,10102,100,9"});
    Start();
    const int gold = ACCOUNT::Coin();
    const int rubies = ACCOUNT::Cash();
    // True for the first look of a day, when the boxes start over. After the restart it is false,
    // as the saved date is still today's.
    EXPECT_TRUE(CDBQuest::CheckBox());
    // Boxes count from 0 and rows from 1, so box 4 pays row 5. Box 0 has no row here: it is noted
    // as open and pays nothing.
    Quests().OpenBox(4);
    SaveAndRestart();
    Start();
    EXPECT_FALSE(CDBQuest::CheckBox());
    Quests().OpenBox(4);
    Quests().OpenBox(0);
    EXPECT_EQ(ACCOUNT::Coin(), gold + 7);
    EXPECT_EQ(ACCOUNT::Cash(), rubies + 9);
    EXPECT_EQ(Store::GetString("quest_box"), R"({"year":2026,"day":5,"month":3,"listOpen":[4,0],"point":0})");

    Skip(Span::FromDays(1));
    EXPECT_TRUE(CDBQuest::CheckBox());
    EXPECT_FALSE(CDBQuest::IsOpen(4));
}

TEST_F(QuestTest, ConditionsDecideWhatCounts) {
    WriteTable("Data_Quest", "UniqueIndex,trigger,targetCount,value_1,value_2,value_3",
               {"1,13,9,3,10,0", "2,2,9,10102,5,0", "3,2,9,0,5,0", "4,5,9,0,0,1", "5,4,9,201,0,0", "6,9,9,1,0,0",
                "7,11,9,2,0,0", "8,3,9,1,0,0"});
    struct Case {
        int quest, condition1, condition2, counted;
    };
    const Case cases[] = {{1, 3, 10, 2},    {1, 3, 9, 0},     {1, 4, 0, 2}, {1, 2, 50, 0}, {2, 10102, 6, 2},
                          {2, 10102, 4, 0}, {2, 10103, 6, 0}, {3, 1, 5, 2}, {4, 0, 0, 0},  {5, 201, 0, 2},
                          {5, 202, 0, 0},   {6, 0, 0, 1},     {7, 5, 0, 0}, {8, 1, 0, 0}};
    // Each case reports an amount of 2. Quest 1 compares a pair in order: from (3, 10) on, (4, 0)
    // is further and counts, while (3, 9) and (2, 50) do not. For quest 2 the first value must
    // match and the second must reach 5; a first value of 0, as in quest 3, matches anything.
    // Quest 6 counts 1 for each call, whatever the amount.
    for (const auto& [index, condition1, condition2, counted] : cases) {
        CDBQuest quest(index);
        quest.UpdateItem(2, condition1, condition2, 0);
        EXPECT_EQ(quest.count(), counted) << index << ": " << condition1 << ", " << condition2;
    }
}

TEST_F(QuestTest, EveryAdThatPaysCountsWhateverItPaysFor) {
    WriteTable("Data_Quest", "UniqueIndex,group,step,type,trigger,targetCount", {"1,1,1,2,8,99"});
    Start();
    ACCOUNT::SetADS(1); // the bonus comes at once, as at the end of an ad
    int paid = 0;
    // Goes through every reason below UNKNOWN. Each of the nine has to pay once and count once.
    for (int reason = 0; reason < static_cast<int>(eADsType::UNKNOWN); ++reason)
        SDKManager::AdsEvent([&paid](bool earned) { paid += earned ? 1 : 0; }, static_cast<eADsType>(reason));
    EXPECT_EQ(paid, 9);
    EXPECT_EQ(QuestManager::GetData(1)->count(), 9) << "the ads of a run count as the lobby's do";
}

TEST_F(QuestTest, DamagedRecordsReadAsFreshAndAWipeForgetsAll) {
    Store::SetString("quest_data_11", "{\"stack\":");
    Store::SetString("quest_data_12", R"({"tableIndex":777,"stack":1})");
    Store::SetString("quest_box", "[]");
    Start();
    EXPECT_EQ(QuestManager::GetData(kFirstStep)->count(), 0);
    // The key decides which quest a record belongs to, so the wrong index inside does no harm and
    // the count of 1 is kept. The cut-off record above reads as 0.
    EXPECT_EQ(QuestManager::GetData(kSecondStep)->count(), 1);

    WipeAccount();
    Start();
    EXPECT_EQ(QuestManager::GetData(kSecondStep)->count(), 0);
}

using ShippedQuestTest = AccountTest;

TEST_F(ShippedQuestTest, EveryTextHasItsPlaceholdersFilled) {
    for (const CDBQuest::JSONClass& record : QuestManager::Instance().GetList()) {
        const std::string text = CDBQuest(record.tableIndex).GetText();
        // A brace or an underscore left in a text points to a placeholder or a text key that was
        // not replaced.
        EXPECT_EQ(text.find_first_of("{_"), std::string::npos) << text;
    }
    // It counts the floors that a run got past, as the stage map's checkpoints do.
    EXPECT_EQ(CDBQuest(2101).GetText(), "Clear floor 10 of chapter 1");
}

} // namespace
} // namespace game
