// The bot, which plays a run through the stick and taps alone.

#include "battle/BattleManager.h"
#include "engine/ui/Rect.h"
#include "playtest/Command.h"
#include "playtest/Hand.h"
#include "playtest/Sight.h"
#include "playtest/bot/Choices.h"
#include "playtest/bot/Fighter.h"
#include "playtest/bot/Route.h"
#include "units/player/PlayerBase.h"

namespace playtest {

using namespace game;

namespace {

constexpr double kThinkSeconds = 0.1, kTapSeconds = 0.4;
constexpr double kStallSeconds = 90;

/// Fails once neither the zone nor the damage dealt has changed for too long.
class Watchdog {
public:
    void Check() {
        const std::pair progress = {RunRecord::BattleData().playZoneIndex, RunRecord::BattleData().fTotalDamage};
        if (std::exchange(m_progress, progress) != progress) m_since = Time::Real();
        if (Time::Real() - m_since < kStallSeconds) return;
        Fail(fmt::format("the run has made no progress for {} s in zone {}", kStallSeconds, progress.first));
    }

private:
    std::pair<int, float> m_progress;
    double m_since = Time::Real();
};

} // namespace

// bot S [ZONE]
COMMAND("bot") {
    const double end = Time::Real() + args.Number();
    const int lastZone = args.AtEnd() ? std::numeric_limits<int>::max() : args.Integer();
    if (!PlayerBase::Main()) Fail("no run is being played");

    Fighter fighter;
    Watchdog watchdog;
    double nextTap = 0;
    while (Time::Real() < end && RunRecord::BattleState() != eBATTLE_STATE::EXIT &&
           RunRecord::BattleData().playZoneIndex < lastZone && !driver.HasQuit()) {
        if (Time::Real() >= nextTap) {
            nextTap = Time::Real() + kTapSeconds;
            if (const Ref<Object> button = ChooseButton())
                Hand::Tap(driver, Sight::RectOf(*button).ScreenArea().Center());
        }
        const Ref<PlayerBase> player = PlayerBase::Main();
        const Vec3 heading = player && player->IsAlive() ? fighter.Steer(*player) : Vec3::Zero;
        Hand::HoldStick({heading.x, heading.z});
        driver.RunSeconds(kThinkSeconds);
        watchdog.Check();
    }
    Hand::HoldStick(Vec2::Zero);
    return Execute(driver, Arguments("battle"));
}

// walk NAME [S]: by stick alone, round whatever is in the way, to something on the floor until it is gone (taken, say).
// Fails after S (30) s, saying how far it still is.
COMMAND("walk") {
    const std::string name = args.Word();
    const double end = Time::Real() + args.NumberOr(Driver::kPatience);
    const Ref<Object> goal = Sight::Find(name);
    if (!goal || !goal->ActiveInHierarchy()) Fail("there is no " + name + " to walk to");

    Route route;
    while (goal && goal->ActiveInHierarchy()) {
        const Ref<PlayerBase> player = PlayerBase::Main();
        if (!player || !player->IsAlive()) Fail("no player is walking");
        if (Time::Real() >= end) {
            Hand::HoldStick(Vec2::Zero);
            const float away = Vec3::Distance(player->Position().WithY(0), goal->Position().WithY(0));
            Fail(fmt::format("{} was not reached; it is still {:.1f} away", name, away));
        }
        const Vec3 heading = route.Heading(player->Position(), goal->Position(), Time::Now());
        Hand::HoldStick({heading.x, heading.z});
        driver.RunSeconds(kThinkSeconds);
    }
    Hand::HoldStick(Vec2::Zero);
    driver.RunFrame();
    return true;
}

} // namespace playtest
