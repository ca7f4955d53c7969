// Following the lobby's tutorial.

#include "engine/core/Scenes.h"
#include "engine/render/Screen.h"
#include "engine/ui/Rect.h"
#include "engine/ui/widgets/Control.h"
#include "engine/ui/widgets/Label.h"
#include "lobby/tutorial/TutorialHighlight.h"
#include "playtest/Command.h"
#include "playtest/Hand.h"
#include "playtest/Sight.h"

namespace playtest {

using namespace game;

namespace {

/// Lets a popup finish opening, as a player would.
constexpr double kSecondsToLook = 0.4;

/// Less than this, in design units across and down, is a brush of the edges rather than hiding.
constexpr float kTouching = 3;
/// Backdrops larger than this share of the screen are what hints stand on, not what they hide.
constexpr float kLargestShare = 0.2f;

bool Hides(Area cover, Area shown) {
    const Area both = Sight::InDesignUnits(cover.Intersect(shown));
    return both.width > kTouching && both.height > kTouching;
}

/// Whether the edge of `frame` runs across `shown`: some of it lies inside, and some outside.
bool Straddles(Area frame, Area shown) {
    const Area inside = Sight::InDesignUnits(shown.Intersect(frame)), whole = Sight::InDesignUnits(shown);
    return inside.width > kTouching && inside.height > kTouching &&
           (inside.width < whole.width - kTouching || inside.height < whole.height - kTouching);
}

/// Where an object shows: a text by its lines, a control by its rectangle.
std::vector<Area> Showing(Object& object) {
    if (const auto label = object.GetComponent<Label>())
        return label->Text().empty() ? std::vector<Area>() : label->ScreenLines();
    const Area area = Sight::RectOf(object).ScreenArea();
    const Area screen = Screen::Bounds();
    if (area.width * area.height > kLargestShare * screen.width * screen.height) return {};
    return object.GetComponent<Control>() ? std::vector{area} : std::vector<Area>();
}

Ref<Rect> Pointed() {
    const Ref<TutorialHighlight> highlight = FindComponent<TutorialHighlight>();
    return highlight ? highlight->Pointed() : nullptr;
}

} // namespace

// highlight: the name of what the tutorial points at, or null.
COMMAND("highlight") {
    return Pointed() ? Answer(Pointed()->Name()) : Answer();
}

// hint covers: the texts and controls that the tutorial's hint or hand hides, but for what it points at.
COMMAND("hint covers") {
    Answer hidden = Answer::array();
    const Ref<TutorialHighlight> highlight = FindComponent<TutorialHighlight>();
    const Ref<Rect> pointed = highlight ? highlight->Shown() : nullptr;
    if (!pointed) return hidden;
    std::vector<Area> covers;
    for (const Area& part : highlight->HandCovers()) covers.push_back(part);
    if (const Ref<Object> hint = Sight::Find("TutorialHighlight.hint"); Sight::IsShown(hint))
        covers.push_back(Sight::RectOf(*hint).ScreenArea());
    const Area frame = Sight::RectOf(*Sight::Find("TutorialHighlight.frame")).ScreenArea();
    const Sight::Names names;
    for (const Ref<Object>& object : Sight::LabelsAndControls()) {
        if (object->IsUnder(highlight->Owner()) || !Sight::IsInView(*object)) continue;
        const std::vector<Area> showing = Showing(*object);
        // What the target shows must lie inside the frame, not under its edge.
        const bool isHidden =
            object->IsUnder(pointed->Owner())
                ? std::ranges::any_of(showing, [&](Area shown) { return Straddles(frame, shown); })
                : std::ranges::any_of(covers, [&](Area cover) {
                      return std::ranges::any_of(showing, [&](Area shown) { return Hides(cover, shown); });
                  });
        if (isHidden) hidden.push_back(names.Of(*object));
    }
    return hidden;
}

// follow [TAPS]: waits for the tutorial to point at something, and taps there.
COMMAND("follow") {
    for (auto taps = static_cast<int>(args.NumberOr(1)); taps > 0; --taps) {
        driver.RunUntil([] { return static_cast<bool>(Pointed()); }, Driver::kPatience, "a highlight");
        Hand::Tap(driver, Pointed()->ScreenArea().Center());
        driver.RunSeconds(kSecondsToLook);
    }
    return true;
}

} // namespace playtest
