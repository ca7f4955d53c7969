/*
 * Turns taps, drags and stick holds into pointer events, and runs frames on the Driver so that the
 * game takes them in. Tap is a Drag of no length, and Drag first lifts a thumb that HoldStick left
 * down, so that two presses do not overlap. HoldStick runs no frame itself; where the thumb is
 * planted stays in State between calls.
 */
#include "playtest/Hand.h"

#include "engine/core/State.h"
#include "engine/input/Input.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/layout/ScrollView.h"
#include "engine/ui/widgets/Stick.h"
#include "playtest/Sight.h"

namespace playtest::Hand {

using namespace engine;
using Kind = InputEvent::Kind;

namespace {

struct Thumb {
    /// Where it went down on the stick, while it is there.
    std::optional<Vec2> planted;
    Ref<Stick> stick;
};

void LiftThumb() {
    if (const auto planted = std::exchange(State<Thumb>().planted, std::nullopt))
        Input::Push({Kind::PointerUp, *planted});
}

} // namespace

void Reveal(Driver& driver, Ref<Object> object) {
    // Goes from the innermost list outwards, reading the object's rectangle anew after each
    // scroll. Running a frame may remove the object or the list, so both are tested again.
    for (Ref<Object> above = object->Parent(); above && object; above = above ? above->Parent() : nullptr) {
        const auto list = above->GetComponent<ScrollView>();
        if (!list || list->GetRect().ScreenArea().Contains(Sight::RectOf(*object).ScreenArea().Center())) continue;
        list->ScrollTo(Sight::RectOf(*object));
        driver.RunFrame();
    }
}

void Tap(Driver& driver, Vec2 point) {
    Drag(driver, point, point, 0);
}

void Drag(Driver& driver, Vec2 from, Vec2 to, double seconds) {
    LiftThumb();
    Input::Push({Kind::PointerDown, from});
    driver.RunFrame();
    // With frames of 0.02 seconds, a drag of 0.5 seconds makes 25 moves. One that covers a
    // distance gets at least one move, so that it arrives before the release; a tap gets none.
    const int frames = from == to ? Math::RoundToInt(seconds / driver.FrameSeconds())
                                  : std::max(Math::RoundToInt(seconds / driver.FrameSeconds()), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        Input::Push({Kind::PointerMove, Vec2::Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames))});
        driver.RunFrame();
    }
    Input::Push({Kind::PointerUp, to});
    driver.RunFrame();
}

bool HoldStick(Vec2 direction) {
    Thumb& thumb = State<Thumb>();
    const Ref<Stick> stick = Stick::Current();
    // A thumb planted on another stick must come up before this one can be pressed.
    if (direction == Vec2::Zero || stick != thumb.stick) LiftThumb();
    if (direction == Vec2::Zero) return true;
    if (!stick) return false;

    // The press happens once; later calls only move the planted thumb.
    if (!thumb.planted) {
        const Vec2 middle = stick->GetRect().ScreenArea().Center();
        if (Pointer::PressTarget(middle) != &stick->Owner()) return false;
        thumb = {middle, stick};
        Input::Push({Kind::PointerDown, middle});
    }
    Input::Push(
        {Kind::PointerMove, *thumb.planted + stick->GetRect().ToScreen().Direction(direction * stick->Reach())});
    return true;
}

} // namespace playtest::Hand
