#include "engine/camera/ImpulseSource.h"

#include "engine/content/Register.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct Tremor {
    double began = 0;
    float amplitude = 0, seconds = 0, frequency = 0;

    float Age() const { return static_cast<float>(Time::Real() - began); }
    float Strength() const {
        const float left = seconds > 0 ? Math::Clamp01(1 - Age() / seconds) : 0;
        return amplitude * left * left;
    }
};

} // namespace

REGISTER(ImpulseSource, amplitude, seconds, frequency, Shake);

void ImpulseSource::Shake(float force) {
    const float strength = amplitude * std::abs(force);
    if (strength >= State<Tremor>().Strength()) State<Tremor>() = {Time::Real(), strength, seconds, frequency};
}

Vec2 ImpulseSource::Displacement() {
    // The sideways swing is smaller and out of step, so that the view does not rock along one line.
    constexpr float kSidewaysSize = 0.6f, kSidewaysPace = 0.73f;
    const Tremor& tremor = State<Tremor>();
    const float angle = 2 * Math::kPi * tremor.frequency * tremor.Age();
    return Vec2{kSidewaysSize * std::sin(angle * kSidewaysPace), -std::cos(angle)} * tremor.Strength();
}

} // namespace engine
