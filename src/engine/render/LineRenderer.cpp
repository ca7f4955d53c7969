/*
 * Turns the points into a denser row of stations, each with a place and its share of the way, and
 * hands them to `DrawRibbon`. Jitter moves only the stations between points.
 */
#include "engine/render/LineRenderer.h"

#include "engine/content/Register.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

/// The length of one zig, and of the steps at which the width and opacity follow their curves.
constexpr float kStepLength = 4;
constexpr int kMostSteps = 64;
constexpr int kFlickersPerSecond = 20;

} // namespace

REGISTER(LineRenderer, points, local, jitter);

void LineRenderer::SetPoint(int index, Vec3 point) {
    // New places before `index` are filled with the same point. A negative index makes `at` throw.
    if (index >= std::ssize(points)) points.resize(index + 1, point);
    points.at(index) = point;
}

void LineRenderer::Draw(DrawList& list) const {
    if (points.size() < 2) return;
    const auto inWorld = [&](size_t i) { return local ? Owner().LocalToWorld(points[i]) : points[i]; };
    // The seed changes 20 times a second, so the zigzag holds still between changes whatever the
    // frame rate.
    RandomSource random(Math::ToInt<int64_t>(Time::Now() * kFlickersPerSecond));

    std::vector<Station> stations{{inWorld(0), 0}};
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec3 from = inWorld(i - 1), to = inWorld(i);
        // A stretch of 12 gets 3 steps; one longer than 256 stays at 64, so its steps grow longer.
        const int steps = Math::Clamp(Math::RoundToInt(Vec3::Distance(from, to) / kStepLength), 1, kMostSteps);
        for (int step = 1; step <= steps; ++step) {
            const float share = static_cast<float>(step) / steps;
            const Vec3 aside = step < steps ? random.InsideUnitSphere() * jitter : Vec3::Zero;
            // Shares count points, not length: of three points, halfway along the second stretch
            // is (1 + 0.5) / 2 = 0.75.
            stations.push_back({Vec3::Lerp(from, to, share) + aside, (i - 1 + share) / (points.size() - 1)});
        }
    }
    DrawRibbon(list, stations);
}

} // namespace engine
