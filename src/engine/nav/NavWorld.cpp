#include "engine/nav/NavWorld.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/nav/AgentController.h"
#include "engine/nav/NavFloor.h"
#include "engine/nav/NavObstacle.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

/// The share of an overlap that is undone in a second, were it to go on at that pace.
constexpr float kPartingRate = 24;
/// More in one frame makes a tight crowd tremble.
constexpr float kMostParting = 0.5f;

} // namespace

NavWorld::NavWorld() {
    Engine::Current().AddStep(Phase::Navigation, [this] { Step(); });
}

NavFloor* NavWorld::FloorNear(Vec3 point, float radius) {
    NavFloor* nearest = nullptr;
    floors.ForEach([&](NavFloor& floor) {
        const float distance = floor.DistanceTo(point);
        if (nearest ? distance < radius : distance <= radius) {
            nearest = &floor;
            radius = distance;
        }
    });
    return nearest;
}

uint32_t NavWorld::Version() const {
    return m_obstacleVersion + State<PhysicsWorld>().WallVersion();
}

void NavWorld::Step() {
    obstacles.ForEach([this](NavObstacle& obstacle) {
        const uint32_t version = obstacle.Owner().PlaceVersion();
        if (std::exchange(obstacle.m_placeVersion, version) != version) NoteChange();
    });
    agents.ForEach([](NavAgent& agent) { agent.Settle(); });
    if (Time::Delta() == 0) return;
    controllers.ForEach([](AgentController& controller) { controller.Step(); });
    KeepApart();
}

void NavWorld::KeepApart() {
    m_crowd.clear();
    agents.ForEach([this](NavAgent& agent) {
        if (agent.crowding == Crowding::Ignores || !agent.m_floor) return;
        const float radius = agent.radius * std::abs(agent.Owner().Scale().x);
        const float give = agent.crowding == Crowding::Yields ? 1 / (1 + radius * radius) : 0;
        m_crowd.push_back({agent.m_spot.point, radius, give, Vec3::Zero, &agent, m_crowd.size()});
    });

    if (m_crowd.empty()) return;
    // Along x, so that each agent meets only those within reach of it there, and a crowd twice as dense costs twice.
    // A plain sort with the agents' order as the tie-break: a stable one asks for a buffer every frame.
    std::ranges::sort(m_crowd, [](const Neighbour& a, const Neighbour& b) {
        return a.point.x != b.point.x ? a.point.x < b.point.x : a.order < b.order;
    });
    const float widest = std::ranges::max(m_crowd, {}, &Neighbour::radius).radius;
    for (auto a = m_crowd.begin(); a != m_crowd.end(); ++a) {
        for (auto b = a + 1; b != m_crowd.end() && b->point.x - a->point.x < a->radius + widest; ++b) {
            const float reach = a->radius + b->radius;
            if ((a->point - b->point).SqrLength() < reach * reach) PushApart(*a, *b);
        }
    }

    const float share = std::min(kPartingRate * Time::Delta(), kMostParting);
    for (const Neighbour& neighbour : m_crowd) {
        if (neighbour.push != Vec3::Zero)
            neighbour.agent->Slide(Vec3::ClampLength(neighbour.push, neighbour.radius) * share);
    }
}

void NavWorld::PushApart(Neighbour& a, Neighbour& b) {
    const float give = a.give + b.give;
    if (give == 0) return;
    const Vec3 apart = a.point - b.point;
    const float overlap = a.radius + b.radius - apart.Length();
    Vec3 way = apart.Normalized();
    // Agents on one point fan out, each pair its own way.
    constexpr float kGoldenAngle = 137.5f;
    if (way == Vec3::Zero) way = Vec3::FromYaw(kGoldenAngle * static_cast<float>(&b - &a));
    // A slight slant lets two who meet head on slip past each other.
    constexpr float kSlant = 0.1f;
    way += Vec3::Cross(Vec3::Up, way) * kSlant;
    a.push += way * (overlap * a.give / give);
    b.push -= way * (overlap * b.give / give);
}

} // namespace engine
