#include "engine/ui/Rect.h"
#include "engine/ui/widgets/Label.h"
#include "lobby/tutorial/TutorialHighlight.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using namespace engine;

/// A tutorial's hint stands near what it points at, and keeps clear of the controls around it.
class TutorialHighlightTest : public EngineTest {
protected:
    /// A button to point at in the lower half, and `around` beside it.
    Ref<Object> Show(std::string_view around) {
        const Ref<Object> canvas = Build(fmt::format(R"(<Canvas>
              <Button name="target" text="Go" size="300 100" at="0 -300"/>
              {}
              <Group extends="UI/Tutorial/Highlight" name="tutorial" target="target" ways="">
                <Edit name="hint" text="Tap the button to go on."/>
              </Group>
            </Canvas>)",
                                                     around));
        canvas->Find("tutorial")->SetActive(true);
        RunFrames(2);
        return canvas;
    }
    static Area AreaOf(const Ref<Object>& canvas, std::string_view name) {
        return canvas->Find(name)->GetComponent<Rect>()->ScreenArea();
    }
    static bool Overlap(Area a, Area b) { return !a.Intersect(b).IsEmpty(); }
};

TEST_F(TutorialHighlightTest, TheHintStandsJustBelowTheTargetWhenNothingIsThere) {
    const Ref<Object> canvas = Show("");
    const Area target = AreaOf(canvas, "target"), hint = AreaOf(canvas, "hint");
    // Room for the hand between them, and no more.
    EXPECT_GT(target.Min().y - hint.Max().y, target.height);
    EXPECT_LT(target.Min().y - hint.Max().y, 1.6f * target.height);
    // A short text takes a box of its own width, not the layout's 600 units of the 720 across.
    EXPECT_LT(hint.width, AreaOf(canvas, "tutorial").width * 500 / 720);
}

TEST_F(TutorialHighlightTest, TheHintMovesOffTheControlsAndTextsNearTheTarget) {
    // Where the hint would stand first, then both sides of the target.
    for (const std::string_view around : {
             R"(<Button name="neighbour" text="Other" size="600 80" at="0 -500"/>)",
             R"(<Button name="neighbour" text="Other" size="600 80" at="0 -500"/>
                <Label name="text" text="What the button does" size="600 60" at="0 -130"/>)",
         }) {
        SCOPED_TRACE(around);
        const Ref<Object> canvas = Show(around);
        const Area hint = AreaOf(canvas, "hint");
        EXPECT_FALSE(Overlap(hint, AreaOf(canvas, "neighbour")));
        EXPECT_FALSE(Overlap(hint, AreaOf(canvas, "target")));
        if (canvas->Find("text")) EXPECT_FALSE(Overlap(hint, AreaOf(canvas, "text")));
        const Area screen = AreaOf(canvas, "tutorial");
        EXPECT_TRUE(hint.Min().y >= screen.Min().y && hint.Max().y <= screen.Max().y) << "the hint left the screen";
    }
}

TEST_F(TutorialHighlightTest, TheHandLeavesTheCaptionsOverAWideTargetInSight) {
    // As in the lobby: captions just over the middle of the target, and a bar below it that the hint keeps off.
    const Ref<Object> canvas = Show(R"(
        <Button name="left" size="92 92" at="-62 -136"><Label name="leftCaption" text="Hunt" at="0 -62"/></Button>
        <Button name="right" size="92 92" at="62 -136"><Label name="rightCaption" text="School" at="0 -62"/></Button>
        <Row name="tabs" size="720 140" at="0 -570"><Button text="A" size="180 140"/><Button text="B" size="180 140"/>
          <Button text="C" size="180 140"/><Button text="D" size="180 140"/></Row>)");
    const Area target = AreaOf(canvas, "target");
    const Ref<TutorialHighlight> highlight = canvas->Find("tutorial")->GetComponent<TutorialHighlight>();
    for (const Area covered : highlight->HandCovers()) {
        for (const std::string_view name : {"leftCaption", "rightCaption", "left", "right", "tabs"})
            EXPECT_FALSE(Overlap(covered, AreaOf(canvas, name))) << name;
    }
    // Its tip stays on the target's upper edge, where the hint is.
    const Area tip = canvas->Find("tutorial")->Find("hand")->GetComponent<Rect>()->ScreenArea();
    EXPECT_TRUE(tip.Center().x > target.Min().x && tip.Center().x < target.Max().x);
    EXPECT_NEAR(tip.Center().y, target.Max().y, 20);
    EXPECT_GT(AreaOf(canvas, "hint").Min().y, target.Max().y);
}

TEST_F(TutorialHighlightTest, NeitherHintNorHandCoversAWordOfTheTextOverATargetAtTheBottom) {
    // As on the chapter screen: a wide text of two lines just over a target at the bottom, the way back beside it.
    const Ref<Object> canvas = Build(R"(<Canvas>
          <Button name="target" text="Go" size="340 120" at="0 -570"/>
          <Button name="back" size="110 110" at="-290 -570"/>
          <Label name="text" text="Sunny meadows, and something big asleep by the gate." size="460 80" at="60 -440"/>
          <Label name="title" text="Clover Outpost" size="460 50" at="60 -380"/>
          <Group extends="UI/Tutorial/Highlight" name="tutorial" target="target" ways="">
            <Edit name="hint" text="The first outpost is waiting for you."/>
          </Group>
        </Canvas>)");
    canvas->Find("tutorial")->SetActive(true);
    RunFrames(2);
    const Ref<TutorialHighlight> highlight = canvas->Find("tutorial")->GetComponent<TutorialHighlight>();
    ASSERT_TRUE(highlight->Pointed());
    const Area hint = AreaOf(canvas, "hint");
    for (const std::string_view name : {"text", "title"}) {
        const std::vector<Area> lines = canvas->Find(name)->GetComponent<Label>()->ScreenLines();
        ASSERT_FALSE(lines.empty());
        for (const Area& line : lines) {
            EXPECT_FALSE(Overlap(hint, line)) << name;
            for (const Area covered : highlight->HandCovers()) EXPECT_FALSE(Overlap(covered, line)) << name;
        }
    }
    for (const Area covered : highlight->HandCovers()) EXPECT_FALSE(Overlap(covered, AreaOf(canvas, "back")));
}

} // namespace
} // namespace game
