// Following the lobby's tutorial.

#include "engine/core/Scenes.h"
#include "engine/ui/Rect.h"
#include "lobby/tutorial/TutorialHighlight.h"
#include "playtest/Command.h"
#include "playtest/Hand.h"

namespace playtest {

using namespace game;

namespace {

/// Lets a popup finish opening, as a player would.
constexpr double kSecondsToLook = 0.4;

Ref<Rect> Pointed() {
    const Ref<TutorialHighlight> highlight = FindComponent<TutorialHighlight>();
    return highlight ? highlight->Pointed() : nullptr;
}

} // namespace

// highlight: the name of what the tutorial points at, or null.
COMMAND("highlight") {
    return Pointed() ? Answer(Pointed()->Name()) : Answer();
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
