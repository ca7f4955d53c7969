#include "account/Chapter.h"

#include "account/CDBMail.h"
#include "account/CheckedPrefs.h"
#include "support/AccountTest.h"

namespace game {
namespace {

using namespace GameManager::CHAPTER;

class ChapterTest : public AccountTest {
protected:
    ChapterTest() { WriteTable("Data_Chapter", "UniqueIndex,LinkChapter", {"1,2", "2,3", "3,4"}); }
};

TEST_F(ChapterTest, KeepsTheBestOfEachModeAcrossARestart) {
    SetData(3, 4, false, false);
    SetData(3, 2, true, false);
    SetData(3, 1, false, false);
    SetData(1, 7, true, true);
    SetStageData(30, 4, false);
    SetStageData(10, 4, true);
    SetStageData(10, 2, false);

    SaveAndRestart();
    Load();
    EXPECT_EQ(std::tuple(ClearFloorN(3), IsClearNormal(3), IsClearHard(3)), std::tuple(4, true, false));
    EXPECT_EQ(std::tuple(ClearFloorH(1), IsClearNormal(1), IsClearHard(1)), std::tuple(7, false, true));
    EXPECT_EQ(std::tuple(UNLOCK_LV(), NewChapter()), std::tuple(3, 4));
    EXPECT_EQ(std::tuple(GetStageData(30).topFloor, GetStageData(30).isClear), std::tuple(3, false));
    EXPECT_EQ(std::tuple(GetStageData(10).topFloor, GetStageData(10).isClear), std::tuple(4, true));

    CheckedPrefs::SetString(CHAP_SAVE_NAME, "[1,");
    Load();
    EXPECT_TRUE(IsClearNormal(3));
}

TEST_F(ChapterTest, OnlyOpeningTheSecondChapterSendsTheGift) {
    GoOnline();
    for (const int cleared : {1, 1, 2}) {
        SetData(cleared, 10, true, false);
        ClearNewChapter();
        EXPECT_EQ(NewChapter(), 0);
    }
    ASSERT_EQ(CDBMail::GetMails().size(), 1);
    EXPECT_THAT(CDBMail::GetMails()[0]->ListItem(), testing::ElementsAre(100001));

    // Once for the player: a device that announces it again, as another has, mails nothing.
    EXPECT_EQ(GiftMailed(), 2);
    CheckedPrefs::SetInt(KEY_NEW_CHAPTER, 2);
    ClearNewChapter();
    EXPECT_EQ(NewChapter(), 0);
    EXPECT_EQ(CDBMail::GetMails().size(), 1);
}

} // namespace
} // namespace game
