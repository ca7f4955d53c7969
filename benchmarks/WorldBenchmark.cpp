// What contacts and navigation cost: 100 steered capsules and 500 flying spheres in a walled arena of 200 x 200, and
// the building of meshes. The aim is a median frame of at most 0.6 ms that allocates nothing.

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "engine/content/Register.h"
#include "engine/core/Engine.h"
#include "engine/core/Fault.h"
#include "engine/core/Lines.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/nav/AgentController.h"
#include "engine/nav/NavFloor.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using namespace engine;

constexpr int kMonsters = 100, kShots = 500;
// At 60 frames a second, 10 seconds of settling and then 50 seconds that are measured.
constexpr int kWarmUpFrames = 600, kFrames = 3000;
constexpr float kArena = 200;

// Raised by the replaced `operator new` below, so it counts for the whole program and not just for
// the fight.
size_t g_allocations = 0;
size_t g_contacts = 0;

// A point at height 0 in a square around the origin: a side of 200 gives coordinates from -100 to
// 100.
Vec3 RandomPoint(float side) {
    return Vec3{Random::Range(-0.5f, 0.5f), 0, Random::Range(-0.5f, 0.5f)} * side;
}

/// Gives its order anew in every frame, as a monster's tree does.
class BenchMonster final : public Component {
    COMPONENT(BenchMonster, Component);

public:
    /// Without one, it wanders.
    Ref<Object> prey;

protected:
    // Needs an `AgentController` on the same object, which `AddFighters` adds. `OnFrame` uses it
    // unchecked.
    void OnStart() override { m_controller = GetComponent<AgentController>(); }
    void OnFrame() override {
        // A new goal is drawn only once the last order is done; a monster with prey ignores it.
        if (m_controller->IsDone()) m_goal = RandomPoint(kArena);
        m_controller->Follow(prey ? prey->Position() : m_goal, 20, 1);
    }
    void OnCollisionEnter(const Collision&) override { ++g_contacts; }

private:
    Ref<AgentController> m_controller;
    Vec3 m_goal;
};

/// Is fired anew, as from a pool, when it meets a wall.
class BenchShot final : public Component {
    COMPONENT(BenchShot, Component);

protected:
    // Serves the first shot and every later one, because `OnTriggerEnter` comes back here by
    // switching the object off and on.
    void OnActivated() override {
        SetPosition(RandomPoint(kArena * 0.9f).WithY(5));
        m_velocity = Vec3::FromYaw(Random::Range(0.0f, 360.0f)) * Random::Range(35.0f, 130.0f);
    }
    // The fastest shot covers 130 / 60, about 2.2 units, in a frame. The edge walls are 4 thick,
    // so it cannot step across one between two frames.
    void OnFrame() override { SetPosition(Position() + m_velocity * Time::Delta()); }
    void OnTriggerEnter(Collider& other) override {
        ++g_contacts;
        // Monsters count as contacts but do not stop a shot. Only what `AddWall` tagged does.
        if (!other.HasTag("map_object")) return;
        SetActive(false);
        SetActive(true);
    }

private:
    Vec3 m_velocity;
};

REGISTER(BenchMonster);
REGISTER(BenchShot);

template <class Work>
double Milliseconds(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// `width` runs along x and `length` along z. The height of `at` is replaced: a box 16 tall around
// 7 reaches from -1 to 15, so shots flying at 5 meet it.
void AddWall(Vec3 at, float width, float length) {
    const Ref<Object> wall = Object::Create("wall");
    wall->SetTag("map_object");
    wall->SetLayer(Layers::Index("Map"));
    wall->SetPosition(at.WithY(7));
    wall->AddComponent<BoxCollider>()->SetSize({width, 16, length});
}

void BuildArena(float side, int rocks) {
    const Ref<NavFloor> floor = Object::Create("floor")->AddComponent<NavFloor>();
    floor->SetSize({side, side});
    // Walls are centred on the edges. For a side of 200 they stand at -100 and 100, and being 4
    // thick they leave 196 between their inner faces.
    for (const float edge : {-side / 2, side / 2}) {
        AddWall({edge, 0, 0}, 4, side);
        AddWall({0, 0, edge}, side, 4);
    }
    // Centres keep to the inner 80 per cent. For a side of 200 that is 80 from the middle at most,
    // so a rock ends at 85, clear of the edge walls.
    for (int i = 0; i < rocks; ++i) AddWall(RandomPoint(side * 0.8f), 10, 10);
    // The mesh is asked for last, when the edges and rocks that it has to go around are all in
    // place.
    engine::Lines::Out(
        fmt::format("mesh of {0} x {0} with {1} rocks: {2:.1f} ms", side, rocks, Milliseconds([&] { floor->Mesh(); })));
}

// All of them are on the default layer, so that every pair is reported: the worst case.
void AddFighters(Ref<Object> prey) {
    for (int i = 0; i < kMonsters; ++i) {
        const Ref<Object> monster = Object::Create("monster");
        monster->SetPosition(RandomPoint(kArena * 0.9f));
        monster->AddComponent<PhysicsBody>();
        const Ref<CapsuleCollider> body = monster->AddComponent<CapsuleCollider>();
        body->SetRadius(3);
        body->SetHeight(16);
        body->SetCenter({0, 5, 0});
        monster->AddComponent<AgentController>();
        // Even numbers chase the prey and odd ones wander, 50 of each.
        monster->AddComponent<BenchMonster>()->prey = i % 2 == 0 ? prey : nullptr;
    }
    for (int i = 0; i < kShots; ++i) {
        const Ref<Object> shot = Object::Create("shot");
        shot->AddComponent<PhysicsBody>();
        shot->AddComponent<SphereCollider>()->SetTrigger(true);
        shot->AddComponent<BenchShot>();
    }
}

// The result tells whether the run stayed free of faults, and `main` turns it into the exit code.
// Missing the time or allocation aim does not fail the run.
bool MeasureFight() {
    Engine engine;
    BuildArena(kArena, 8);
    const Ref<Object> prey = Object::Create("prey");
    AddFighters(prey);
    const auto runFrame = [&] {
        // The prey circles at a radius of 70, turning 30 degrees for each unit of `Time::Now`, so
        // the chasers' goal never rests.
        prey->SetPosition(Vec3::FromYaw(static_cast<float>(Time::Now()) * 30) * 70);
        engine.RunFrame(1.0 / 60);
    };
    for (int frame = 0; frame < kWarmUpFrames; ++frame) runFrame();

    // Sized before the counters are cleared, so that this list's own memory is not counted.
    std::vector<double> times(kFrames);
    g_allocations = g_contacts = 0;
    for (double& time : times) time = Milliseconds(runFrame);
    // Copied at once, since formatting the report may allocate as well.
    const size_t allocations = g_allocations;

    std::ranges::sort(times);
    // Of 3000 sorted times these are places 1500 and 2970, so 29 frames rank above the second. The
    // contacts are a mean per frame, rounded down by the integer division.
    engine::Lines::Out(fmt::format("frame: median {:.3f} ms, 99th percentile {:.3f} ms, {} contact events",
                                   times[kFrames / 2], times[kFrames * 99 / 100], g_contacts / kFrames));
    engine::Lines::Out(fmt::format("allocations in {} frames: {}", kFrames, allocations));
    return !Faults::Any();
}

// Times only the building of a large mesh. No frame is run.
void MeasureHugeFloor() {
    Engine engine;
    BuildArena(3000, 100);
}

} // namespace

// Replaces the global operator for the whole program, and the default array form ends up here too.
// The memory comes from `malloc`, so both forms of `delete` below must hand it to `free`.
void* operator new(size_t size) {
    ++g_allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

int main() {
    // The huge floor is measured even after a fight with faults; the exit code still reports them.
    const bool ran = MeasureFight();
    MeasureHugeFloor();
    return ran ? 0 : 1;
}
