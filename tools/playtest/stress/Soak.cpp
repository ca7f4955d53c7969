// Commands that look for faults by brute force.

#include "engine/core/Random.h"
#include "engine/core/Scenes.h"
#include "engine/store/Store.h"
#include "engine/ui/Widget.h"
#include "playtest/Command.h"
#include "playtest/Sight.h"
#include "playtest/stress/Holdings.h"

namespace playtest {

using namespace engine;

namespace {

/// A screen that this many taps in a row do not change has no exit.
constexpr int kMostIdleTaps = 150;
/// In taps, on average.
constexpr int kBetweenNetworkChanges = 120, kBetweenNights = 200, kBetweenKills = 180;
constexpr float kLongestNightSeconds = 3 * 24 * 3600;

/// What can be tapped now.
std::string Choices() {
    std::string choices;
    for (const Ref<Object>& object : Sight::LabelsAndControls()) {
        if (AnyWidget(*object, &Widget::TakesPress) && Sight::WhyNotTappable(*object).empty())
            choices += object->Path() + " ";
    }
    return choices;
}

} // namespace

// soak N: N random taps, while the network comes and goes, days pass and the game is killed. Fails on a balance below
// zero and on a screen without an exit.
COMMAND("soak") {
    RandomSource random(driver.GetOptions().seed);
    const auto oneIn = [&](int odds) { return random.Range(0, odds) == 0; };
    std::string lastChoices;
    int idleTaps = 0, kills = 0;
    for (int taps = args.Integer(); taps > 0; --taps) {
        if (oneIn(kBetweenNetworkChanges)) driver.SetNetwork(!oneIn(3));
        if (oneIn(kBetweenNights)) driver.Skip(random.Value() * kLongestNightSeconds);
        // Not on a screen that may be a dead end, or the kill would hide that.
        if (oneIn(kBetweenKills) && idleTaps == 0) {
            driver.SetNetwork(true);
            driver.Restart();
            ++kills;
        }
        Execute(driver, "monkey 1");
        CheckBalances();

        const std::string choices = Choices();
        idleTaps = std::exchange(lastChoices, choices) == choices ? idleTaps + 1 : 0;
        if (idleTaps > kMostIdleTaps)
            Fail(fmt::format("there is no way on from here, with {} taps to go: {}", taps, choices));
    }
    return {{"kills", kills}};
}

// atomic S COMMAND: runs the command and S seconds more, and fails unless what the player owns changed in exactly one
// commit. A kill leaves the last commit, so this stands for a kill at every moment in between.
COMMAND("atomic") {
    const double seconds = args.Number();
    const auto states = std::make_shared<std::vector<Holdings>>(1, StoredHoldings());
    const Ref<Object> listener = Object::Create("atomic");
    Scenes::Keep(*listener);
    Store::Committing().Add(listener, [states] {
        if (Holdings now = StoredHoldings(); now != states->back()) states->push_back(std::move(now));
    });
    Execute(driver, Arguments(args.Rest()));
    driver.RunSeconds(seconds);
    listener->DestroyImmediate();
    if (states->size() != 2)
        Fail(fmt::format("the holdings changed in {} commits: {}", states->size() - 1, ToLine(*states)));
    return true;
}

} // namespace playtest
