/*
 * Builds, blends and takes apart rotations held as unit quaternions. The blends go through `Mix`,
 * which picks the short way and restores unit length, and `RotateTowards` measures the angle first
 * to choose the fraction for `Slerp`. Since q and -q turn alike, angles are taken from the
 * absolute dot product.
 */
#include "engine/math/Quat.h"

namespace engine {
namespace {

Quat Mix(Quat a, float weightA, Quat b, float weightB) {
    // q and -q are the same rotation; the nearer of the two gives the short way round.
    if (Quat::Dot(a, b) < 0) weightB = -weightB;
    const Quat sum{a.x * weightA + b.x * weightB, a.y * weightA + b.y * weightB, a.z * weightA + b.z * weightB,
                   a.w * weightA + b.w * weightB};
    return sum.Normalized();
}

// Expects unit axes at right angles. Each branch yields the quaternion times four of its own
// components, and normalizing removes that factor. The branches pick a component that is not near
// zero: a half turn about y has trace -1, takes the `up.y` branch and gives {0, 4, 0, 0}, hence
// {0, 1, 0, 0}.
Quat FromAxes(Vec3 right, Vec3 up, Vec3 forward) {
    const float trace = right.x + up.y + forward.z;
    if (trace > 0) return Quat{up.z - forward.y, forward.x - right.z, right.y - up.x, 1 + trace}.Normalized();
    if (right.x >= up.y && right.x >= forward.z) {
        return Quat{1 + right.x - up.y - forward.z, right.y + up.x, right.z + forward.x, up.z - forward.y}.Normalized();
    }
    if (up.y > forward.z) {
        return Quat{up.x + right.y, 1 + up.y - right.x - forward.z, forward.y + up.z, forward.x - right.z}.Normalized();
    }
    return Quat{forward.x + right.z, forward.y + up.z, 1 + forward.z - right.x - up.y, right.y - up.x}.Normalized();
}

// Rounding noise just below zero becomes 0 instead of nearly 360, while -90 becomes 270.
float Degrees0To360(float radians) {
    constexpr float kNoise = 1e-4f;
    const float degrees = radians * Math::kRadToDeg;
    return degrees < -kNoise ? degrees + 360 : std::max(degrees, 0.0f);
}

} // namespace

Quat Quat::Euler(Vec3 degrees) {
    const Vec3 half = degrees * (Math::kDegToRad / 2);
    Quat result;
    if (half.y != 0) result = {0, std::sin(half.y), 0, std::cos(half.y)};
    // The right factor acts first, so appending x and then z makes roll come before pitch and yaw.
    if (half.x != 0) result = result * Quat{std::sin(half.x), 0, 0, std::cos(half.x)};
    if (half.z != 0) result = result * Quat{0, 0, std::sin(half.z), std::cos(half.z)};
    return result;
}

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    if (axis == Vec3::Zero) return Identity;
    const float half = degrees * Math::kDegToRad / 2;
    const Vec3 part = axis.Normalized() * std::sin(half);
    return {part.x, part.y, part.z, std::cos(half)};
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
    forward = forward.Normalized();
    if (forward == Vec3::Zero) return Identity;
    const Vec3 right = Vec3::Cross(up, forward).Normalized();
    // With `up` along `forward` there is no sideways axis, so `up` is ignored and the direct turn
    // is used.
    if (right == Vec3::Zero) return FromTo(Vec3::Forward, forward);
    return FromAxes(right, Vec3::Cross(forward, right), forward);
}

Quat Quat::FromTo(Vec3 from, Vec3 to) {
    Vec3 axis = Vec3::Cross(from.Normalized(), to.Normalized());
    // Parallel or opposite directions give no axis. Any perpendicular one serves, made from a
    // world axis that `from` is not close to.
    if (axis == Vec3::Zero) axis = Vec3::Cross(from, std::abs(from.Normalized().x) < 0.9f ? Vec3::Right : Vec3::Up);
    return AngleAxis(Vec3::Angle(from, to), axis);
}

Quat Quat::Lerp(Quat from, Quat to, float t) {
    t = Math::Clamp01(t);
    return Mix(from, 1 - t, to, t);
}

Quat Quat::Slerp(Quat from, Quat to, float t) {
    constexpr float kTooSmallForSines = 0.01f;
    // Half the angle of the turn, in radians.
    const float arc = Math::Acos(std::abs(Dot(from, to)));
    if (arc < kTooSmallForSines) return Lerp(from, to, t);
    t = Math::Clamp01(t);
    // The usual division by the sine of the arc is left out, as `Mix` normalizes. For tiny arcs
    // both sines near zero, hence the `Lerp` above.
    return Mix(from, std::sin((1 - t) * arc), to, std::sin(t * arc));
}

Quat Quat::RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // With 90 degrees to go and 30 allowed, the fraction is 1/3. The test for 0 keeps a negative
    // `maxDegrees` from dividing by zero.
    return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

float Quat::Angle(Quat a, Quat b) {
    return a == b ? 0 : 2 * Math::Acos(std::abs(Dot(a, b))) * Math::kRadToDeg;
}

Vec3 Quat::EulerAngles() const {
    // Rounding can push this past 1, where `asin` gives not-a-number.
    const float sinPitch = Math::Clamp(2 * (w * x - y * z), -1.0f, 1.0f);
    const float pitch = Degrees0To360(std::asin(sinPitch));
    // Looking straight up or down, yaw and roll are one turn; call it yaw.
    if (std::abs(sinPitch) > 0.99999f)
        return {pitch, Degrees0To360(std::atan2(2 * (w * y - x * z), 1 - 2 * (y * y + z * z))), 0};
    return {pitch, Degrees0To360(std::atan2(2 * (w * y + x * z), 1 - 2 * (x * x + y * y))),
            Degrees0To360(std::atan2(2 * (w * z + x * y), 1 - 2 * (x * x + z * z)))};
}

Quat Quat::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    return length > 0 ? Quat{x / length, y / length, z / length, w / length} : Identity;
}

} // namespace engine
