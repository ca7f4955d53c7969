/*
 * Puts single lobby layouts on a bare canvas and works them through their components, then checks
 * their labels, the visibility of their objects and what they store in the account. Place makes
 * the layout live, and Tap and TextOf act on objects found in it by name. Two tests build small
 * scenes of their own instead, to watch a component over time.
 */
#include "account/Account.h"
#include "account/CDBItem.h"
#include "account/Selection.h"
#include "account/events/CDBDron.h"
#include "data/TableManager.h"
#include "data/text/KroString.h"
#include "data/text/STR.h"
#include "engine/render/Camera.h"
#include "engine/ui/Rect.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "equipment/composition/UIPopupComposeResult.h"
#include "lobby/ChristmasTreeController.h"
#include "lobby/UIPopupScenario.h"
#include "lobby/drone/PanelDronChangeInfo.h"
#include "lobby/settings/PanelLobbySetting.h"
#include "lobby/settings/UICheatStage.h"
#include "support/AccountTest.h"

namespace game {
namespace {

/// The parts of the lobby that none of its buttons leads to.
class LobbyPiecesTest : public AccountTest {
protected:
    // The layout is activated here because it may be stored inactive, and frames run so that its
    // components have started before a test uses them.
    Ref<Object> Place(const std::string& layout) {
        const Ref<Object> placed = Template<>(layout).Instantiate(Build("<Canvas/>"));
        placed->SetActive(true);
        RunFrames();
        return placed;
    }
    // Calls the button's handler directly, with no pointer and no hit test, so it works wherever
    // the button stands. The object must carry a Button.
    static void Tap(Ref<Object> button) { button->GetComponent<Button>()->OnClick(); }
    static std::string TextOf(Ref<Object> label) { return label->GetComponent<Label>()->Text(); }
};

TEST_F(LobbyPiecesTest, AStoryPageIsToldOnceAndCanThenBeReadAgain) {
    const Ref<Object> book = Place("UI/Lobby/Story");
    const auto popup = book->GetComponent<UIPopupScenario>();
    UIPopupScenario::Params afterChapterOne;
    afterChapterOne.chapter = 1;
    afterChapterOne.isLobby = false;
    popup->Show(&afterChapterOne);
    EXPECT_TRUE(popup->IsShow());
    // The same chapter's page was told a moment ago, so this call must leave the popup closed,
    // although the first one had opened it.
    popup->Show(&afterChapterOne);
    EXPECT_FALSE(popup->IsShow());

    // Without parameters the popup opens as a book to leaf through. Page 1 is empty because its
    // story has not been told, while page 2 holds the chapter's ending that was shown above.
    popup->Show();
    popup->OnClickPre();
    EXPECT_EQ(TextOf(book->Find("txtPage")), "1 / 20");
    EXPECT_EQ(TextOf(book->Find("txtContent")), "");
    popup->OnClickNext();
    EXPECT_EQ(TextOf(book->Find("txtContent")), STR::To("TXT_STORY_CHAPTER_1_OUTRO_DESC"));
    EXPECT_FALSE(book->Find("txtMissingPage")->ActiveSelf());
}

TEST_F(LobbyPiecesTest, TheTreeGrowsWithTheBaubles) {
    const Data_EventRow& event = *TableManager::_DATA_EVENT().GetRow(1004);
    const Ref<Object> tree = Template<>(event.m_LobbyObject).Instantiate();
    CDBItem::Build(true);
    // 15 is enough for the red baubles but not yet for the blue ones.
    CDBItem::MakeNewItem(event.m_eventItemIndex, 15, 0);
    tree->GetComponent<ChristmasTreeController>()->Set(event);
    EXPECT_TRUE(tree->Find("redBaubles")->ActiveSelf());
    EXPECT_FALSE(tree->Find("blueBaubles")->ActiveSelf());
    tree->GetComponent<ChristmasTreeController>()->Hide();
    EXPECT_FALSE(tree->Find("fir")->ActiveSelf());
}

TEST_F(LobbyPiecesTest, TheChapterGridAndTheDroneCardStoreTheirChapter) {
    // Find leads to a chapter button, whose parent holds them all. Child counts from 0, so
    // Child(2) is chapter 3.
    const Ref<Object> third = &Place("UI/Lobby/ChapterGrid")->Find("btnChapter")->Parent()->Child(2);
    Tap(third);
    EXPECT_EQ(Selection::SelectChapter(), 3);
    EXPECT_TRUE(third->Find("selecter")->ActiveSelf());

    const Ref<Object> card = Place("UI/Drone/Card");
    card->GetComponent<PanelDronChangeInfo>()->Set(3, false);
    EXPECT_EQ(TextOf(card->Find("labelTime")), "01:30:00");
    Tap(card->Find("btnChapterInfo"));
    EXPECT_EQ(CDBDron::selectIndex(), 3);
}

TEST_F(LobbyPiecesTest, TheDebugPanelPicksAndPays) {
    CDBItem::Build(true);
    const Ref<Object> panel = Place("UI/Settings/Debug");
    // Both rows count from 0 while the picks count from 1: child 3 is chapter 4 and child 1 is
    // stage 2.
    Tap(&panel->Find("tsmChapter")->Child(3));
    Tap(&panel->Find("tsmStage")->Child(1));
    EXPECT_EQ(UICheatStage::Picked().Chapter, 4);
    EXPECT_EQ(UICheatStage::Picked().Stage, 2);
    // A single tap pays both the coin and the item.
    Tap(panel->Find("btnGetCash"));
    EXPECT_EQ(GameManager::ACCOUNT::Coin(), 500000);
    EXPECT_EQ(CDBItem::GetItemCount(40501), 1);
}

TEST_F(LobbyPiecesTest, TheSupportLinkIsEscaped) {
    // Spaces must become %20, not the plus sign of web forms, which a mail program would show as
    // it is. Slash, colon and line break are escaped too.
    EXPECT_THAT(PanelLobbySetting::SupportUrl(),
                ::testing::HasSubstr("?subject=Bug%20reports%20%2F%20other%20inquiries&body=Please%20write"));
    EXPECT_THAT(PanelLobbySetting::SupportUrl(), ::testing::HasSubstr("Model%20%3A%20Virtual%20device%0A%0A"));
}

TEST_F(LobbyPiecesTest, ADelayedButtonComesBackEvenIfItWasHidden) {
    const Ref<Object> canvas =
        Build(R"(<Canvas><Button name="slow"><UIButtonDelay DelayTime="0.5"/></Button></Canvas>)");
    const Ref<Button> button = canvas->Find("slow")->GetComponent<Button>();
    button->OnClick();
    // Hiding the button must not stop its delay of 0.5 seconds: it is still locked after 0.4 and
    // free again after 0.6, though inactive all the while.
    button->SetActive(false);
    RunSeconds(0.4);
    EXPECT_FALSE(button->Interactable());
    RunSeconds(0.2);
    EXPECT_TRUE(button->Interactable());
}

TEST_F(LobbyPiecesTest, AFollowerSettlesOverItsObject) {
    const Ref<Object> scene = Build(R"(<Template>
        <Object name="targetCamera" at="0 0 -100"><Camera size="20"/></Object>
        <Object name="follow" at="5 8 0"/>
        <Canvas><Rect name="rectTransform" size="40 40"/></Canvas>
        <UIFollowTransform/>
    </Template>)");
    // The follower needs time to settle, so its middle is compared within half a unit and not for
    // equality.
    RunSeconds(2);
    const Vec3 seen = scene->GetComponentInChildren<Camera>()->WorldToScreen({5, 8, 0});
    const Vec2 shown = scene->Find("rectTransform")->GetComponent<Rect>()->ScreenArea().Center();
    EXPECT_NEAR(shown.x, seen.x, 0.5f);
    EXPECT_NEAR(shown.y, seen.y, 0.5f);
}

TEST_F(LobbyPiecesTest, TheSecondComposeResultShowsTheNewItemBesideTheOld) {
    // The texts must be loaded before the popup fills its labels, as names and widths are checked
    // below.
    KroString::ApplyLanguage();
    const Ref<Object> popup = Place("UI/Equipment/Popups/ComposeResult");
    CDBItem::Build(true);
    UIPopupComposeResult::Params params;
    params.prevItemData = CDBItem::MakeNewItem(20101, 1, 0);
    params.itemData = CDBItem::MakeNewItem(20201, 1, 0);
    popup->GetComponent<UIPopupComposeResult>()->Show(&params);
    RunFrames();
    EXPECT_EQ(TextOf(popup->Find("txtTitle")), STR::To("TXT_ITEM_NAME_20201"));
    // "before" and "after" occur under both "maxLv" and "stat", so the row is looked up first. The
    // old item allows level 8, the new one 10.
    EXPECT_EQ(TextOf(popup->Find("maxLv")->Find("before")) + " " + TextOf(popup->Find("maxLv")->Find("after")), "8 10");
    EXPECT_EQ(TextOf(popup->Find("stat")->Find("caption")), STR::To("TXT_COMPOSITION_STAT_HP"));
    EXPECT_NE(TextOf(popup->Find("stat")->Find("after")), "");
    for (const std::string_view name : {"txtTitle", "txtGrade", "caption", "before", "after"})
        EXPECT_FALSE(popup->Find(name)->GetComponent<Label>()->Overflows()) << name;
}

} // namespace

} // namespace game
