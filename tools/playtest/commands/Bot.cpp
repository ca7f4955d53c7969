// The bot, which plays a run through the stick and taps alone.

#include "battle/BattleManager.h"
#include "engine/ui/Rect.h"
#include "playtest/Command.h"
#include "playtest/Hand.h"
#include "playtest/Sight.h"
#include "playtest/bot/Choices.h"
#include "playtest/bot/Fighter.h"
#include "units/player/PlayerBase.h"

namespace playtest {

using namespace game;
using namespace game::BattleManager;

namespace {

constexpr double kThinkSeconds = 0.1, kTapSeconds = 0.4;
constexpr double kStallSeconds = 90;

/// Fails once neither the zone nor the damage dealt has changed for too long.
class Watchdog {
public:
    void Check() {
        const std::pair progress = {BattleData().playZoneIndex, BattleData().fTotalDamage};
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
    while (Time::Real() < end && BattleState() != eBATTLE_STATE::EXIT && BattleData().playZoneIndex < lastZone &&
           !driver.HasQuit()) {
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

} // namespace playtest
