#pragma once

#include <deque>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Random.h"

namespace playtest {

/// Something to keep away from, seen from above: all within `radius` of the line between two points on the ground.
struct Threat {
    engine::Ref<engine::Component> source;
    engine::Vec3 from, to;
    float radius = 0;
    /// How much it is feared, beside a shot's 1.
    float weight = 1;
    engine::Vec3 velocity;
    /// How wrongly it is judged, for as long as it is in sight: x to its right and y along its way, as shares of its
    /// speed.
    engine::Vec2 error;
    /// The game time before which it is overlooked.
    double noticedAt = 0;

    /// From its edge, `seconds` from now; negative inside.
    float DistanceTo(engine::Vec3 point, float seconds) const;
};

/// What the bot knows of monsters, their shots, red marks and hazards. Like a person's, its picture is a moment old,
/// it takes things to have moved straight on since, which it misjudges a little, and it notices some of them late.
class Eyes {
public:
    /// Call it at a steady pace; `now` is in game seconds.
    std::vector<Threat> Look(double now);

private:
    struct Glance {
        double time = 0;
        std::vector<Threat> threats;
    };

    /// Works out its velocity from the last glance or, if it is new, draws the mistakes that will be made about it.
    void Follow(Threat& threat, double now);

    std::deque<Glance> m_glances;
    /// Its own, so that looking changes nothing in the game.
    engine::RandomSource m_random;
};

} // namespace playtest
