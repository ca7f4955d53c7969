#include "engine/platform/Resting.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 60;

/// Runs frames at 60 a second from `now` for `seconds`, untouched, and counts those drawn.
int DrawnOver(Resting& resting, double& now, double seconds, int restingRate) {
    int drawn = 0;
    for (const double end = now + seconds; now < end - kFrame / 2; now += kFrame)
        drawn += resting.ShouldDraw(now, false, restingRate) ? 1 : 0;
    return drawn;
}

TEST(Resting, DrawsEveryFrameUntilLeftAloneThenTheRestingRate) {
    Resting resting;
    double now = 100;
    EXPECT_EQ(DrawnOver(resting, now, Resting::kQuietSeconds, 5), 300);
    EXPECT_FALSE(resting.IsResting());
    EXPECT_NEAR(DrawnOver(resting, now, 10, 5), 50, 1);
    EXPECT_TRUE(resting.IsResting());

    // A touch is drawn in its own frame, and the full rate holds for the quiet time again.
    EXPECT_TRUE(resting.ShouldDraw(now, true, 5));
    EXPECT_FALSE(resting.IsResting());
    now += kFrame;
    EXPECT_EQ(DrawnOver(resting, now, Resting::kQuietSeconds - kFrame, 5), 299);
    EXPECT_NEAR(DrawnOver(resting, now, 2, 5), 10, 1);
}

TEST(Resting, OnlyAScreenThatAllowsItRestsAndItsQuietTimeStartsWhenItDoes) {
    Resting resting;
    double now = 0;
    EXPECT_EQ(DrawnOver(resting, now, 30, 0), 1800);
    // As when a run ends and the lobby opens: no touch since long ago, but it has only just been allowed.
    EXPECT_EQ(DrawnOver(resting, now, Resting::kQuietSeconds, 5), 300);
    EXPECT_NEAR(DrawnOver(resting, now, 2, 10), 20, 1);
    // Leaving the lobby for a screen that may not rest draws every frame at once.
    EXPECT_TRUE(resting.ShouldDraw(now, false, 0));
    EXPECT_TRUE(resting.ShouldDraw(now + kFrame, false, 0));
}

TEST(Resting, ALateFrameIsDrawnButNotMadeUpFor) {
    Resting resting;
    double now = 0;
    DrawnOver(resting, now, Resting::kQuietSeconds + 1, 5);
    // The machine stalled for a second.
    now += 1;
    EXPECT_TRUE(resting.ShouldDraw(now, false, 5));
    now += kFrame;
    EXPECT_EQ(DrawnOver(resting, now, 0.15, 5), 0);
    EXPECT_EQ(DrawnOver(resting, now, 1, 5), 5);
}

} // namespace
} // namespace engine
