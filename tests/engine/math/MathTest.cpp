/*
 * Pins down the conventions of the maths code: rounding, saturation, handedness, angle ranges and
 * curve easing.
 */
#include <gtest/gtest.h>

#include "engine/math/Curve.h"
#include "engine/math/Quat.h"

namespace engine {
namespace {

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(Vec3::Distance(actual, expected), 0.01f) << actual.x << " " << actual.y << " " << actual.z;
}

TEST(Math, RoundsHalvesToEvenAndNeverOverflows) {
    EXPECT_EQ(Math::RoundToInt(2.5f), 2);
    EXPECT_EQ(Math::RoundToInt(3.5f), 4);
    EXPECT_EQ(Math::ToInt(-1.9f), -1);
    // Far outside the int range, where a plain cast would be undefined.
    EXPECT_EQ(Math::ToInt(1e20f), INT32_MAX);
    EXPECT_EQ(Math::SaturatingAdd(INT32_MAX - 1, 5), INT32_MAX);
    EXPECT_EQ(Math::SaturatingAdd(INT32_MIN + 1, -5), INT32_MIN);
}

TEST(Math, TurnsAreLeftHanded) {
    ExpectNear(Quat::Euler(0, 90, 0) * Vec3::Forward, Vec3::Right);
    ExpectNear(Quat::Euler(90, 0, 0) * Vec3::Forward, Vec3::Down);
    EXPECT_NEAR(Vec3::SignedAngle(Vec3::Forward, Vec3::Right, Vec3::Up), 90, 0.01f);
    // From 350 to 50 the short way is 60 degrees through 0, so a step of 20 ends at 10.
    ExpectNear(Quat::RotateTowards(Quat::Euler(0, 350, 0), Quat::Euler(0, 50, 0), 20).EulerAngles(), {0, 10, 0});
}

TEST(Math, AnglesAndLookDirectionsRoundTrip) {
    for (const Vec3 angles : {Vec3{10, 200, 30}, Vec3{300, 180, 0}, Vec3{0, 0, 180}, Vec3{20, 170, 190}}) {
        const Quat rotation = Quat::Euler(angles);
        ExpectNear(rotation.EulerAngles(), angles);
        // Forward and up together fix the roll too, so the rotation is recovered whole.
        EXPECT_EQ(Quat::LookRotation(rotation * Vec3::Forward, rotation * Vec3::Up), rotation);
    }
    ExpectNear(Quat::LookRotation(Vec3::Down) * Vec3::Forward, Vec3::Down);
    // A zero vector has no direction to look in.
    EXPECT_EQ(Quat::LookRotation(Vec3::Zero), Quat::Identity);
}

TEST(Math, CurvesEaseBetweenKeysAndHoldOutside) {
    const Curve curve{{{1, 10}, {3, 20, Ease::In}}};
    EXPECT_EQ(curve.Evaluate(0), 10);
    // Time 2 is halfway from 1 to 3; easing in squares 0.5 to 0.25, giving 10 + 10 * 0.25.
    EXPECT_EQ(curve.Evaluate(2), 12.5f);
    EXPECT_EQ(curve.Evaluate(9), 20);
}

} // namespace
} // namespace engine
