#pragma once

#include "playtest/bot/Route.h"
#include "playtest/bot/Threats.h"

namespace game {
class PlayerBase;
}

namespace playtest {

/// The bot's thumb: it stands to fire while that is safe, steps aside when it is not, and walks to a clear shot or to
/// the open gate.
class Fighter {
public:
    /// The way to push the stick, on the ground; zero lets go. Call it at a steady pace.
    engine::Vec3 Steer(const game::PlayerBase& player);

private:
    /// Where it would go if nothing threatened.
    engine::Vec3 Wish(const game::PlayerBase& player);

    /// Whether its mind is elsewhere just now, so that the thumb stays as it is.
    bool IsDistracted();

    Eyes m_eyes;
    Route m_route;
    engine::Vec3 m_heading;
    /// The run's damage when that last grew, and when that was.
    float m_damageDealt = 0;
    double m_lastHit = 0;
    /// When the next lapse of attention begins and ends.
    double m_lapseFrom = 0, m_lapseUntil = 0;
    engine::RandomSource m_random{2};
};

} // namespace playtest
