#pragma once

#include <deque>
#include <vector>

#include "engine/core/Component.h"

namespace playtest {

/// Something to keep away from, seen from above: all within `radius` of the line between two points on the ground.
struct Threat {
    engine::Ref<engine::Component> source;
    engine::Vec3 from, to;
    float radius = 0;
    /// How much it is feared, beside a shot's 1.
    float weight = 1;
    engine::Vec3 velocity;

    /// From its edge, `seconds` from now; negative inside.
    float DistanceTo(engine::Vec3 point, float seconds) const;
};

/// What the bot knows of monsters, their shots, red marks and hazards. Like a person's, its picture is a moment old,
/// and it takes things to have moved straight on since.
class Eyes {
public:
    /// Call it at a steady pace; `now` is in game seconds.
    std::vector<Threat> Look(double now);

private:
    struct Glance {
        double time = 0;
        std::vector<Threat> threats;
    };

    std::deque<Glance> m_glances;
};

} // namespace playtest
