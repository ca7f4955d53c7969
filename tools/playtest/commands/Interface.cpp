// Commands that look at the interface and operate it.

#include "app/popups/UIPopupBase.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/widgets/Control.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/TextField.h"
#include "engine/ui/widgets/Toggle.h"
#include "playtest/Command.h"
#include "playtest/Hand.h"
#include "playtest/Sight.h"

namespace playtest {

using namespace engine;

namespace {

Ref<Object> FindShown(const std::string& name) {
    const Ref<Object> object = Sight::Find(name);
    if (!Sight::IsShown(object)) Fail(name + " is hidden");
    return object;
}

Vec2 MiddleOf(Object& object) {
    return Sight::RectOf(object).ScreenArea().Center();
}

Vec2 TakeVector(Arguments& args) {
    return {static_cast<float>(args.Number()), static_cast<float>(args.Number())};
}

Answer TextOf(const Object& object) {
    if (const auto field = object.GetComponent<TextField>()) return field->Text();
    const auto label = object.GetComponentInChildren<Label>();
    return label ? Answer(label->Text()) : Answer("");
}

Answer ValueOf(const Object& object) {
    if (const auto toggle = object.GetComponent<Toggle>()) return toggle->IsOn();
    if (const auto slider = object.GetComponent<Slider>()) return Answer::parse(fmt::format("{}", slider->Value()));
    return nullptr;
}

bool IsTappable(Ref<Object> object) {
    return object && Sight::WhyNotTappable(*object).empty();
}

void AwaitShown(Driver& driver, Arguments& args, bool shown) {
    const std::string name = args.Word();
    driver.RunUntil([&] { return Sight::IsShown(Sight::Find(name)) == shown; }, args.NumberOr(Driver::kPatience),
                    name + (shown ? " to show" : " to hide"));
}

/// How far, in design units, a text keeps from a control that it is no part of, and from that control's texts.
constexpr float kKeepOff = 4;
/// Controls larger than this share of the screen are what the rest stands on.
constexpr float kLargestShare = 0.2f;

/// The control that takes a tap that an object is part of: itself, or the nearest one above it. A bar that only shows
/// a figure, such as a level's, is no such control.
Ref<Object> ControlOf(Object& object) {
    for (Ref<Object> above = &object; above; above = above->Parent()) {
        if (above->GetComponent<Control>() && AnyWidget(*above, &Widget::TakesPress)) return above;
    }
    return {};
}

/// The popup that an object is part of; none for the screen behind every popup.
Ref<Object> PopupOf(Object& object) {
    const Ref<game::UIPopupBase> popup = object.GetComponentInParent<game::UIPopupBase>();
    return popup ? Ref(&popup->Owner()) : Ref<Object>();
}

/// Where an object shows, within the lists around it: a text by its lines and the pill or card behind them, a control
/// by its rectangle, unless it is a backdrop.
std::vector<Area> ShownAreas(Object& object) {
    std::vector<Area> areas;
    if (const auto label = object.GetComponent<Label>()) {
        if (label->Text().empty()) return areas;
        areas = label->ScreenLines();
        if (label->PaintsBox()) areas.push_back(Sight::RectOf(object).ScreenArea());
    } else if (const Area area = Sight::RectOf(object).ScreenArea();
               area.width * area.height <= kLargestShare * Screen::Bounds().width * Screen::Bounds().height) {
        areas.push_back(area);
    }
    const Area visible = Sight::VisiblePart(object);
    for (Area& area : areas) area = area.Intersect(visible);
    std::erase_if(areas, [](Area area) { return area.IsEmpty(); });
    return areas;
}

/// Whether any of `over` lies on any of `under`, or comes nearer to it than `kKeepOff` on both axes.
bool LiesOn(const std::vector<Area>& over, const std::vector<Area>& under) {
    const float keepOff = kKeepOff * Screen::Size().x / Screen::kDesignWidth;
    return std::ranges::any_of(over, [&](Area a) {
        return std::ranges::any_of(under, [&](Area b) { return !a.Inset(-keepOff).Intersect(b).IsEmpty(); });
    });
}

} // namespace

// overlaps: the texts on the topmost popup, or on the screen where none is open, that lie on a control that takes taps
// and that they are no part of, or on its texts, or come nearer than a few units to them, but for texts wholly on a
// control's face and for what a list scrolls under the rest: "TEXT over CONTROL".
COMMAND("overlaps") {
    std::set<std::string> found;
    std::vector<Ref<Object>> shown = Sight::LabelsAndControls();
    std::erase_if(shown, [](const Ref<Object>& object) { return !Sight::IsInView(*object); });
    Ref<Object> top;
    for (const Ref<Object>& object : shown) {
        if (const Ref<Object> popup = PopupOf(*object)) top = popup;
    }
    std::erase_if(shown, [&](const Ref<Object>& object) { return PopupOf(*object) != top; });
    const Sight::Names names;
    for (const Ref<Object>& text : shown) {
        if (!text->GetComponent<Label>()) continue;
        const std::vector<Area> over = ShownAreas(*text);
        const Ref<Object> own = ControlOf(*text);
        // A text within its own control is kept apart from the others by that control's edge.
        if (own && std::ranges::all_of(over, [&](Area area) {
                const Area face = Sight::RectOf(*own).ScreenArea();
                return area.Intersect(face) == area;
            }))
            continue;
        for (const Ref<Object>& other : shown) {
            const Ref<Object> control = ControlOf(*other);
            if (!control || control == own || text->IsUnder(*control) || control->IsUnder(*text)) continue;
            if (own && control->IsUnder(*own)) continue;
            // What a list scrolls under the fixed parts of the screen, and the texts on a control's face, are so by
            // design.
            if (Sight::VisiblePart(*text) != Sight::VisiblePart(*other)) continue;
            std::vector<Area> under = ShownAreas(*other);
            if (other == control) {
                const Area face = Sight::RectOf(*control).ScreenArea();
                const auto onFace = [&](Area area) { return area.Intersect(face) == area; };
                if (std::ranges::all_of(over, onFace)) continue;
            }
            if (LiesOn(over, under)) found.insert(fmt::format("{} over {}", names.Of(*text), names.Of(*control)));
        }
    }
    Answer listed = Answer::array();
    for (const std::string& each : found) listed.push_back(each);
    return listed;
}

COMMAND("until shown") {
    AwaitShown(driver, args, true);
    return true;
}

COMMAND("until hidden") {
    AwaitShown(driver, args, false);
    return true;
}

COMMAND("tap") {
    const std::string name = args.Word();
    const Ref<Object> object = FindShown(name);
    Hand::Reveal(driver, object);
    if (const std::string why = Sight::WhyNotTappable(*object); !why.empty())
        Fail(fmt::format("{} cannot be tapped: {}", name, why));
    Hand::Tap(driver, MiddleOf(*object));
    return true;
}

// The distance is in design units, with +Y up.
COMMAND("drag") {
    const Vec2 from = MiddleOf(*FindShown(args.Word()));
    const Vec2 to = from + TakeVector(args) * (Screen::Size().x / Screen::kDesignWidth);
    Hand::Drag(driver, from, to, args.Number());
    return true;
}

COMMAND("stick") {
    if (!Hand::HoldStick(TakeVector(args))) Fail("there is no stick to hold, or it is covered");
    driver.RunFrame();
    return true;
}

// type TEXT: types into the selected text field.
COMMAND("type") {
    Input::Push({.kind = InputEvent::Kind::Text, .text = args.Word()});
    driver.RunFrame();
    return true;
}

// key NAME: presses and lets go of a key, such as escape, enter or space.
COMMAND("key") {
    const std::string name = args.Word();
    const auto names = EnumNames(Key{});
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) Fail(fmt::format("there is no key {}; try {}", name, fmt::join(names, ", ")));
    const Key key = static_cast<Key>(found - names.begin());
    Input::Push({.kind = InputEvent::Kind::KeyDown, .key = key});
    Input::Push({.kind = InputEvent::Kind::KeyUp, .key = key});
    driver.RunFrame();
    return true;
}

// focus lost, focus back: the window goes to the background and comes back, as when the player clicks elsewhere.
COMMAND("focus lost") {
    Input::Push({.kind = InputEvent::Kind::FocusLost});
    driver.RunFrame();
    return true;
}

COMMAND("focus back") {
    Input::Push({.kind = InputEvent::Kind::FocusGained});
    driver.RunFrame();
    return true;
}

COMMAND("monkey") {
    constexpr float kLongestWait = 0.6f;
    // A stream of its own, so that the game's draws are those of a person playing.
    RandomSource random(driver.GetOptions().seed + static_cast<uint64_t>(Time::FrameCount()));
    for (int taps = args.Integer(); taps > 0; --taps) {
        if (driver.HasQuit()) driver.Restart();
        std::vector<Ref<Object>> targets = Sight::LabelsAndControls();
        std::erase_if(targets, [](Ref<Object> object) {
            return !AnyWidget(*object, &Widget::TakesPress) || !IsTappable(object);
        });
        if (!targets.empty()) Hand::Tap(driver, MiddleOf(*targets[random.Range(0, static_cast<int>(targets.size()))]));
        driver.RunSeconds(random.Value() * random.Value() * kLongestWait + (targets.empty() ? kLongestWait : 0));
    }
    if (driver.HasQuit()) driver.Restart();
    return true;
}

COMMAND("get") {
    const Ref<Object> object = Sight::Find(args.Word());
    return {{"shown", Sight::IsShown(object)},
            {"text", object ? TextOf(*object) : Answer("")},
            {"value", object ? ValueOf(*object) : Answer()},
            {"tappable", IsTappable(object)}};
}

// reveal NAME: shows an object that the game keeps hidden, such as the developers' panel in the settings.
COMMAND("reveal") {
    const std::string name = args.Word();
    const Ref<Object> object = Sight::Find(name);
    if (!object) Fail("there is no " + name);
    object->SetActive(true);
    driver.RunFrame();
    return true;
}

COMMAND("screen") {
    const Sight::Names names;
    Answer listed = Answer::array();
    for (const Ref<Object>& object : Sight::LabelsAndControls()) {
        if (!Sight::IsInView(*object)) continue;
        const auto label = object->GetComponent<Label>();
        listed.push_back({{"name", names.Of(*object)},
                          {"text", TextOf(*object)},
                          {"tappable", AnyWidget(*object, &Widget::TakesPress) && IsTappable(object)},
                          {"overflows", label && label->Overflows()}});
    }
    return listed;
}

// area NAME: where it lies on the screen, in design units from the top left.
COMMAND("area") {
    const std::string name = args.Word();
    const Ref<Object> object = FindShown(name);
    const Area area = Sight::InDesignUnits(Sight::RectOf(*object).ScreenArea());
    return {{"x", area.x}, {"y", area.y}, {"width", area.width}, {"height", area.height}};
}

// cut: the texts in view that the screen's edge or a list around them shows only in part, the box of a pill or a card
// with them.
COMMAND("cut") {
    Answer texts = Answer::array();
    for (const Ref<Object>& object : Sight::LabelsAndControls()) {
        const auto label = object->GetComponent<Label>();
        if (!label || label->Text().empty() || !Sight::IsInView(*object)) continue;
        const Area visible = Sight::VisiblePart(*object);
        std::vector<Area> shown = label->ScreenLines();
        if (label->PaintsBox()) shown.push_back(Sight::RectOf(*object).ScreenArea());
        const bool isCut = std::ranges::any_of(shown, [&](Area line) {
            const Area shown = line.Intersect(visible);
            return !shown.IsEmpty() && (shown.width < line.width - 1 || shown.height < line.height - 1);
        });
        if (isCut) texts.push_back(label->Text());
    }
    return texts;
}

// overflows: the texts that do not fit their labels, whether they are scrolled into view or not.
COMMAND("overflows") {
    Answer texts = Answer::array();
    for (const Ref<Object>& object : Sight::LabelsAndControls()) {
        if (const auto label = object->GetComponent<Label>(); label && label->Overflows())
            texts.push_back(label->Text());
    }
    return texts;
}

} // namespace playtest
