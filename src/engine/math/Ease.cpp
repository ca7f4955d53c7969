/*
 * Turns linear progress into eased progress: `Eased` settles both ends itself, then picks a
 * formula for what lies between.
 */
#include "engine/math/Ease.h"

#include "engine/math/Math.h"

namespace engine {
namespace {

// Dips below 0 first: 0.5 gives about -0.088.
float InBack(float t) {
    constexpr float kOvershoot = 1.70158f;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

/// A fall and three ever smaller hops, each an arc of the same parabola.
float OutBounce(float t) {
    constexpr float kLength = 2.75f;
    const float time = t * kLength;
    // The peaks make neighbouring arcs meet at 1: at time 1 the second gives 0.25 + 0.75.
    const auto hop = [time](float peakTime, float peak) { return (time - peakTime) * (time - peakTime) + peak; };
    if (time < 1) return hop(0, 0);
    if (time < 2) return hop(1.5f, 0.75f);
    if (time < 2.5f) return hop(2.25f, 0.9375f);
    return hop(2.625f, 0.984375f);
}

} // namespace

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    // Lands exactly on 1, which the elastic formula only comes near.
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::In: return t * t;
        case Ease::Out: return t * (2 - t);
        case Ease::InOut: return t * t * (3 - 2 * t);
        case Ease::InBack: return InBack(t);
        // `InBack` turned about the middle, so it overshoots 1 before settling.
        case Ease::OutBack: return 1 - InBack(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 20 * Math::kPi / 3);
        case Ease::Step: return 0;
    }
    return t;
}

} // namespace engine
