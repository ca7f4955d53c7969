/*
 * Drives real widgets from small XML layouts and pushed input events, then compares screen areas,
 * widget values and the notes that a Probe has gathered. Show builds the canvas and runs frames,
 * Send and Tap feed the pointer through Input, and Probe::Take returns the notes since the last
 * Take as one string. The tests at the end leave input aside and place text in boxes directly,
 * checking where lines break and when the size shrinks.
 */
#include "engine/input/Input.h"
#include "engine/render/paint/Font.h"
#include "engine/ui/layout/ScrollView.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Stick.h"
#include "engine/ui/widgets/Toggle.h"
#include "support/EngineTest.h"
#include "support/Probe.h"

namespace engine {
namespace {

using Kind = InputEvent::Kind;

class WidgetTest : public EngineTest {
protected:
    // The Probe at the root takes the notes of widgets that have none of their own, and these
    // begin with the canvas's name, as in "ui:click". A toggle with its own Probe reports as
    // "a:false".
    void Show(std::string_view widgets) {
        m_canvas = Build(fmt::format(R"(<Canvas name="ui"><Probe/>{}</Canvas>)", widgets));
        RunFrames();
    }
    template <class T>
    T& Get(std::string_view name) {
        return *m_canvas->Find(name)->GetComponent<T>();
    }
    Area AreaOf(std::string_view name) { return Get<Rect>(name).ScreenArea(); }

    void Send(Kind kind, Vec2 point) {
        Input::Push({kind, point});
        RunFrames();
    }
    // The middle is read once, before the press, so the release lands on the same point even if
    // the press changes the layout. Frames run between the two events.
    void Tap(std::string_view name) {
        const Vec2 middle = AreaOf(name).Center();
        Send(Kind::PointerDown, middle);
        Send(Kind::PointerUp, middle);
    }

    Ref<Object> m_canvas;
};

TEST_F(WidgetTest, AnchorsRowsColumnsAndGridsPlaceTheirChildren) {
    Show(R"(<Rect name="corner" anchor="topRight" size="100 50" at="-10 -20"/>
        <Row anchor="fillBottom" size="0 100" margin="20 0" gap="10"><Rect name="fixed" size="70 40"/><Rect name="rest" grow="1"/></Row>
        <Column name="list" anchor="topLeft" size="300 0" padding="5" gap="10"><Rect name="first" size="50 30"/>
          <Grid cell="100 40" gap="10"><Rect/><Rect/><Rect name="third"/></Grid></Column>)");
    // The screen is 720 by 1280 with y upwards, and an Area starts at its lower left corner: 720 -
    // 10 - 100 = 610 and 1280 - 20 - 50 = 1210.
    EXPECT_EQ(AreaOf("corner"), (Area{610, 1210, 100, 50}));
    // The margin leaves the row x from 20 to 700. The fixed child keeps its height and is centred
    // in the 100: (100 - 40) / 2 = 30. The growing one starts at 20 + 70 + 10 = 100, takes the 600
    // that are left and fills the height.
    EXPECT_EQ(AreaOf("fixed"), (Area{20, 30, 70, 40}));
    EXPECT_EQ(AreaOf("rest"), (Area{100, 0, 600, 100}));
    // Inside the padding the grid is 290 wide, which holds two cells and their gap, 210, centred:
    // 5 + (290 - 210) / 2 = 45. The third cell opens a second row, whose lower edge is 1280 - 5 -
    // 30 - 10 - 40 - 10 - 40 = 1145.
    EXPECT_EQ(AreaOf("third"), (Area{45, 1145, 100, 40}));
    m_canvas->Find("first")->SetActive(false);
    // An inactive child gives up its gap as well as its height: 5 + 40 + 10 + 40 + 5 = 100.
    EXPECT_EQ(AreaOf("list").height, 100);
}

TEST_F(WidgetTest, AGroupsOldToggleReportsOffFirstAndTheOneThatIsOnReportsAgain) {
    Show(
        R"(<Row><ToggleGroup/><Toggle name="a" isOn="true" onChanged="Note"><Probe/></Toggle><Toggle name="b" onChanged="Note"><Probe/></Toggle></Row>)");
    Tap("b");
    // Tapping the toggle that is already on leaves it on, yet reports it once more.
    Tap("b");
    EXPECT_EQ(Probe::Take(), "a:false b:true b:true");
    // Unlike a tap, SetOn reports nothing when the toggle is on already. The silent call then
    // turns "b" off through the group, also without a note, so the last Take holds only what the
    // final SetOn causes.
    Get<Toggle>("b").SetOn(true);
    Get<Toggle>("a").SetOnSilently(true);
    EXPECT_FALSE(Get<Toggle>("b").IsOn());
    Get<Toggle>("b").SetOn(true);
    EXPECT_EQ(Probe::Take(), "a:false b:true");
}

TEST_F(WidgetTest, ASliderClampsAndReportsOnlyChanges) {
    Show(R"(<Slider name="s" max="10"/>)");
    Slider& slider = Get<Slider>("s");
    std::vector<float> reported;
    slider.onChanged.Add([&](float value) { reported.push_back(value); });
    // 99 is clamped to 10 and reported; the 10 after it changes nothing. The silent 3 matters for
    // the tap, which moves the value to the middle, 5, and reports that.
    slider.SetValue(99);
    slider.SetValue(10);
    slider.SetValueSilently(3);
    Tap("s");
    // An empty range pulls the value from 5 to 0, which counts as a change. The 4 is then clamped
    // to the same 0 and goes unreported, and Share must give 0 although the range has no length to
    // divide by.
    slider.SetRange(0, 0);
    slider.SetValue(4);
    EXPECT_EQ(reported, (std::vector<float>{10, 5, 0}));
    EXPECT_EQ(slider.Share(), 0);
}

TEST_F(WidgetTest, AButtonStaysSelectedObeysWhatCoversItAndMayDieInItsClick) {
    // The raw string needs the delimiter x because the layout itself contains )" after each Note
    // call, which would end a plain one.
    Show(
        R"x(<Group name="group"><Button name="b" onClick="Note(click)"><PointerEvents on="self" onSelected="Note(selected)"/></Button></Group>
        <Image name="dim" style="dim"/>)x");
    Tap("b");
    EXPECT_EQ(Probe::Take(), "");
    m_canvas->Find("dim")->SetActive(false);
    Tap("b");
    RunFrames();
    EXPECT_EQ(Probe::Take(), "ui:selected ui:click ui:selected ui:selected");

    // Destroys the button's parent while the click is still being delivered. The tap before this
    // one noted "selected" twice more after its click; here the notes must end with the click,
    // since nothing is left to be selected.
    Get<Button>("b").clicked.Add([this] { m_canvas->Find("group")->DestroyImmediate(); });
    Tap("b");
    RunFrames();
    EXPECT_EQ(Probe::Take(), "ui:selected ui:click");
}

TEST_F(WidgetTest, AKeyClicksTheButtonItNamesOnlyWhereATapWouldReachIt) {
    Show(R"x(<Button name="go" anchor="bottom" size="200 80" shortcut="enter, space" onClick="Note(go)"/>
        <Button name="back" anchor="top" size="200 80" shortcut="escape" onClick="Note(back)"/>
        <TextField name="field" anchor="center" size="300 80"/>
        <Image name="dim" style="dim" active="false"/>)x");
    // Down and up are both pushed before a frame runs, so even the shortest press has to count as
    // a click.
    const auto press = [this](Key key) {
        Input::Push({.kind = Kind::KeyDown, .key = key});
        Input::Push({.kind = Kind::KeyUp, .key = key});
        RunFrames();
    };
    press(Key::Enter);
    press(Key::Space);
    press(Key::Escape);
    // No button names Backspace, so it adds no note.
    press(Key::Backspace);
    EXPECT_EQ(Probe::Take(), "ui:go ui:go ui:back");

    // Covered, as by a popup, it answers no more than it would a tap.
    m_canvas->Find("dim")->SetActive(true);
    press(Key::Enter);
    m_canvas->Find("dim")->SetActive(false);
    // A text field that is being typed into keeps its keys.
    Tap("field");
    press(Key::Enter);
    press(Key::Enter);
    // One note for three presses: the covered one is lost, the field takes the next and stops
    // typing with it, and the last reaches the button.
    EXPECT_EQ(Probe::Take(), "ui:go");
}

TEST_F(WidgetTest, ADragScrollsInsteadOfClickingThenCoastsAndStopsAtTheEnd) {
    Show(R"x(<ScrollView name="list" size="300 200"><Column><Button name="b" size="0 200" onClick="Note(click)"/>
        <Button name="clipped" size="0 900" onClick="Note(clipped)"/></Column></ScrollView>)x");
    ScrollView& list = Get<ScrollView>("list");
    // The view spans y from 540 to 740 and this button's middle lies far below it, so the tap must
    // not reach the button although its area is there.
    Tap("clipped");
    Send(Kind::PointerDown, {360, 600});
    // The pointer goes down on "b" and climbs 100 units in steps, with frames after each, so the
    // list can follow it one to one and has a speed to coast with when it is let go.
    for (float y = 620; y <= 700; y += 20) Send(Kind::PointerMove, {360, y});
    EXPECT_FLOAT_EQ(list.Offset(), 100);
    Send(Kind::PointerUp, {360, 700});
    RunSeconds(1);
    EXPECT_GT(list.Offset(), 250);
    EXPECT_EQ(Probe::Take(), "");

    Input::Push({.kind = Kind::Wheel, .position = {360, 640}, .wheel = -50});
    RunFrames();
    // The content is 200 + 900 = 1100 high in a view of 200, so the offset ends at exactly 900
    // whatever the wheel still adds.
    EXPECT_EQ(list.Offset(), 900);
}

TEST_F(WidgetTest, AListBringsAnItemToItsMiddleOrItsTopAsFarAsItGoes) {
    Show(R"x(<ScrollView name="list" size="300 200"><Column><Rect name="first" size="0 150"/>
        <Rect name="second" size="0 100"/><Rect name="third" size="0 300"/><Rect name="last" size="0 50"/></Column>
        </ScrollView>)x");
    ScrollView& list = Get<ScrollView>("list");
    // The rows above take 150, so that offset brings the second to the top. Its middle is 200 down
    // the content, and half the view is 100, so centring it needs an offset of 100.
    list.ScrollToStart(Get<Rect>("second"));
    RunFrames();
    EXPECT_FLOAT_EQ(AreaOf("second").Max().y, AreaOf("list").Max().y);
    list.ScrollTo(Get<Rect>("second"));
    RunFrames();
    EXPECT_FLOAT_EQ(AreaOf("second").Center().y, AreaOf("list").Center().y);
    // The end of the list stops it short.
    list.ScrollToStart(Get<Rect>("last"));
    // The last row starts at 550, but the range is 600 - 200 = 400.
    EXPECT_FLOAT_EQ(list.Offset(), list.Range());
    list.ScrollToStart(Get<Rect>("first"));
    EXPECT_FLOAT_EQ(list.Offset(), 0);
}

TEST_F(WidgetTest, TheStickFollowsThePointerAndTheKeys) {
    Show(R"(<Stick name="stick"/>)");
    Stick& stick = Get<Stick>("stick");
    Send(Kind::PointerDown, {100, 100});
    Send(Kind::PointerMove, {600, 100});
    // The pointer has gone 500 units, but the value never grows longer than 1.
    EXPECT_EQ(stick.Value(), (Vec2{1, 0}));
    Send(Kind::PointerUp, {600, 100});
    EXPECT_EQ(stick.Value(), Vec2::Zero);
    Input::Push({.kind = Kind::KeyDown, .key = Key::Down});
    RunFrames();
    EXPECT_EQ(stick.Value(), (Vec2{0, -1}));

    // The second key for the same direction joins the first, and both must be let go.
    for (const auto& [kind, held] : {std::pair{Kind::KeyDown, true}, {Kind::KeyUp, true}, {Kind::KeyUp, false}}) {
        Input::Push({.kind = kind, .key = Key::Down});
        RunFrames();
        EXPECT_EQ(stick.Value() != Vec2::Zero, held);
    }
}

TEST_F(WidgetTest, ATweenEndsWithItsActionAndReplaysOnActivation) {
    Show(
        R"x(<Rect name="r"><TweenScale from="0" to="2" duration="0.5" replays="true" onFinished="Note(done)"/></Rect>)x");
    const auto object = m_canvas->Find("r");
    RunSeconds(2);
    // Two seconds run well past the half second of the tween, which must rest exactly on its end
    // value.
    EXPECT_EQ(object->LocalScale().x, 2);
    object->SetActive(false);
    object->SetActive(true);
    // Activation puts the start value back at once, before a frame could show the old size.
    EXPECT_EQ(object->LocalScale().x, 0);
    RunSeconds(2);
    EXPECT_EQ(Probe::Take(), "ui:done ui:done");
}

TEST_F(WidgetTest, ALabelFollowsItsKeyUntilCodeSetsItsText) {
    Show(R"(<Label name="keyed" key="K"/><Label name="set" key="K"/>)");
    Get<Label>("set").SetText("own");
    // The translator arrives after the labels were built, so a label with a key has to look its
    // text up again, while SetText has cut the other one loose from its key.
    Label::SetTranslator([](std::string_view key) { return std::string(key) + "!"; });
    EXPECT_EQ(Get<Label>("keyed").Text(), "K!");
    EXPECT_EQ(Get<Label>("set").Text(), "own");
}

TEST_F(WidgetTest, TextWrapsByEachScriptsRulesThenShrinks) {
    // Each is two equal halves, with room for a little more than one.
    for (const auto& [half, joint] : {std::pair{"Standfast", " "},
                                      {"공격합니다", " "},
                                      {"攻撃します", ""},
                                      {"โจมตี", "\u200b"},
                                      {"Стрелять", " "}}) {
        const TextLayout layout(fmt::format("{0}{1}<color=#ff000080>{0}</color>", half, joint));
        // The box is as wide as one half at size 30 and 10 units more, so the text fits unshrunk
        // only if it breaks at the joint. The colour tag must add no width.
        const auto placed = layout.Place({0, 0, TextLayout(half).Measure(30).x + 10, 100}, {.size = 30});
        EXPECT_EQ(placed.lineCount, 2) << half;
        EXPECT_EQ(placed.size, 30) << half;
        EXPECT_FALSE(layout.HasMissingGlyphs()) << half;
        EXPECT_FALSE(placed.glyphs.front().color);
        EXPECT_EQ(placed.glyphs.back().color, Color::FromBytes(255, 0, 0, 128));
    }
    const TextLayout word("Unbreakable");
    // A word with no place to break shrinks to the width instead. At 20 units even the smallest
    // size is too wide, and the text is marked as overflowing.
    const auto shrunk = word.Place({0, 0, 100, 100}, {.size = 30});
    EXPECT_TRUE(shrunk.size < 30 && !shrunk.overflows);
    EXPECT_TRUE(word.Place({0, 0, 20, 100}, {.size = 30}).overflows);
    EXPECT_EQ(TextLayout("a\u200bb").Measure(30), TextLayout("ab").Measure(30));
}

TEST_F(WidgetTest, JapaneseKeepsAKatakanaWordWholeAndStartsNoLineWithASmallKanaOrAClosingMark) {
    // How many characters each line holds, from the glyphs' baselines, and as written with "|" between lines.
    const auto perLine = [](const TextLayout::Placed& placed) {
        std::vector<int> counts;
        std::optional<float> baseline;
        for (const TextLayout::PlacedGlyph& glyph : placed.glyphs) {
            // The empty optional differs from every number, so the first glyph opens the first
            // line. After that a new baseline means a new line.
            if (baseline != glyph.position.y) counts.push_back(0);
            baseline = glyph.position.y;
            ++counts.back();
        }
        return counts;
    };
    const auto written = [](std::string_view lines) {
        std::vector<int> counts{0};
        for (const char byte : lines) {
            // Counts characters, not bytes, by skipping UTF-8 continuation bytes (10xxxxxx).
            // Spaces are left out to match the placed glyphs: "衛生兵の|コート II" gives 4 and 5.
            if (byte == '|')
                counts.push_back(0);
            else if (byte != ' ' && (static_cast<unsigned char>(byte) & 0xc0) != 0x80)
                ++counts.back();
        }
        return counts;
    };
    struct Case {
        // The box is as wide as `room` would be at size 30, and `lines` is the text with its
        // expected breaks.
        std::string_view text, room, lines;
        bool shrinks;
    };
    // Where あいうえお fits, っ would begin the second line, so お goes down with it: 4 and 5 characters,
    // not 5 and 4.
    for (const auto& [text, room, lines, shrinks] : {
             // A katakana name goes to the next line whole, or shrinks to fit one, rather than break.
             Case{"衛生兵のコート II", "衛生兵のコー", "衛生兵の|コート II", false},
             Case{"ランナージャケット II", "ランナージャ", "ランナージャケット|II", true},
             Case{"フィールドベスト", "フィールド", "フィールドベスト", true},
             // The middle dot parts two words.
             Case{"ヘビー・ショット", "ヘビー・シ", "ヘビー・|ショット", false},
             // Only where even the smallest size has no room for it does it break inside, and then as elsewhere.
             Case{"ランナージャケット", "ランナ", "ラン|ナー|ジャ|ケット", false},
             // Other Japanese breaks between any two characters, except before these.
             Case{"あいうえおっかきく", "あいうえお", "あいうえ|おっかきく", false},
             Case{"あいうえお。かきく", "あいうえお", "あいうえ|お。かきく", false},
             Case{"あいうえお」かきく", "あいうえお", "あいうえ|お」かきく", false},
             Case{"あいうえおかきくけ", "あいうえお", "あいうえお|かきくけ", false},
         }) {
        // The height is ample, so only the width can make a text shrink.
        const auto placed = TextLayout(text).Place({0, 0, TextLayout(room).Measure(30).x + 1, 1000}, {.size = 30});
        EXPECT_EQ(perLine(placed), written(lines)) << text;
        EXPECT_EQ(placed.size < 30, shrinks) << text << " at " << placed.size;
        EXPECT_FALSE(placed.overflows) << text;
    }
}

TEST_F(WidgetTest, ATextShrinksALittleRatherThanLeaveOneCharacterOnALine) {
    const TextLayout title("ぜんぶあつめよう");
    // Seven of the eight characters fit, so one line needs about 30 * 7 / 8 = 26, a small loss.
    const float width = TextLayout("ぜんぶあつめよ").Measure(30).x + 1;
    const auto joined = title.Place({0, 0, width, 100}, {.size = 30});
    EXPECT_EQ(joined.lineCount, 1);
    EXPECT_TRUE(joined.size < 30 && joined.size >= 24 && !joined.overflows) << joined.size;

    // Where a short last line cannot be taken back without shrinking much, or is the text's own, it stays.
    const auto far = TextLayout("あつめ").Place({0, 0, TextLayout("あつ").Measure(30).x + 1, 100}, {.size = 30});
    EXPECT_EQ(far.lineCount, 2);
    EXPECT_EQ(far.size, 30);
    EXPECT_EQ(TextLayout("Level\n2").Place({0, 0, 400, 100}, {.size = 30}).lineCount, 2);
}

} // namespace
} // namespace engine
