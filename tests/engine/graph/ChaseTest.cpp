/*
 * Plays a whole scene twice at two frame rates and compares the chaser's path point by point.
 * TestGun and TestShot are registered so that content can name them; a shot journals what it
 * touches through Probe, and Play waits for that entry.
 */
#include "engine/content/Register.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "support/EngineTest.h"
#include "support/Probe.h"

namespace engine {
namespace {

class TestShot final : public Component {
    COMPONENT(TestShot, Component);

protected:
    void OnFrame() override { SetPosition(Position() + Forward() * (speed * Time::Delta())); }
    void OnTriggerEnter(Collider& other) override {
        Probe::Write(other.Name());
        // Going inactive at the first touch keeps the journal to one name.
        SetActive(false);
    }

private:
    float speed = 0;
};
REGISTER(TestShot, speed);

class TestGun final : public Component {
    COMPONENT(TestGun, Component);

public:
    void Fire() { shot.Instantiate(Position() + Vec3::Up * 4, Rotation()); }

private:
    Template<TestShot> shot;
};
REGISTER(TestGun, shot, Fire);

class ChaseTest : public EngineTest {
protected:
    /// Plays until a shot lands, and returns the chaser's path.
    std::vector<Vec3> Play() {
        // Starting afresh is what lets a second Play be compared with the first.
        Restart();
        Scenes::Load("Chase");
        RunFrames(2);
        Input::Push({InputEvent::Kind::PointerDown, {360, 300}});
        Input::Push({InputEvent::Kind::PointerMove, {360, 100}});
        RunSeconds(0.5);
        Input::Push({InputEvent::Kind::PointerUp, {360, 100}});

        std::vector<Vec3> path;
        std::string hit;
        RunUntil([&] {
            // Recorded before the journal is read, so the last point is the chaser's place in the
            // frame of the hit.
            path.push_back(FindObject("chaser")->Position());
            return !(hit = Probe::Take()).empty();
        });
        EXPECT_EQ(hit, "runner");
        return path;
    }
};

TEST_F(ChaseTest, ACreatureOfXmlChasesRoundAWallAndHitsOnAClipEventTheSameWayTwice) {
    for (const int framesPerSecond : {30, 144}) {
        m_frameSeconds = 1.0 / framesPerSecond;
        const std::vector<Vec3> path = Play();
        // Half a second of drag at 38 a second takes the runner from z -30 to about -49.
        EXPECT_NEAR(FindObject("runner")->Position().z, -30 - 38 * 0.5f, 2);
        EXPECT_LT(path.back().z, -10);
        for (const Vec3 point : path) ASSERT_TRUE(std::abs(point.z) > 4 || std::abs(point.x) > 22) << "inside the wall";
        // Exact equality, without tolerance: the same inputs and frame length must repeat every
        // position.
        EXPECT_TRUE(Play() == path);
    }
}

} // namespace
} // namespace engine
