#pragma once

#include <vector>

#include "engine/math/Vec3.h"

namespace playtest {

/// Finds the bot's way round walls.
class Route {
public:
    /// The way to walk now, to get as near to `goal` as can be.
    engine::Vec3 Heading(engine::Vec3 from, engine::Vec3 goal, double now);

private:
    /// The goal first.
    std::vector<engine::Vec3> m_points;
    double m_nextPlan = 0;
};

} // namespace playtest
