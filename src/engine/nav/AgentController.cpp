/*
 * Turns a standing order into movement, one step at a time. `Follow` and `LookAt` merely record
 * the order; `Step` then refreshes the goal from the target and either walks or turns. A walk asks
 * `NextCorner` where to head, slides the agent along its mesh and turns the object the way it
 * went. The planned route is kept between steps and made anew when time, a landing, a moved goal
 * or straying has spoiled it.
 */
#include "engine/nav/AgentController.h"

#include "engine/content/Register.h"
#include "engine/core/Time.h"
#include "engine/nav/NavFloor.h"
#include "engine/nav/NavWorld.h"

namespace engine {
namespace {

/// Seconds for which a route is trusted: pushes and knock-backs take an agent off a straight one unnoticed.
constexpr double kRouteLife = 0.5;
/// A goal that has moved by this share of its distance needs a new route.
constexpr float kGoalDrift = 0.1f;
/// An agent that has arrived stays put until it is this much further away, so that its walk does not flicker.
constexpr float kArrivalSlack = 1;
// What may be left of the way, in units, when a walk counts as arrived; it absorbs rounding.
constexpr float kAtGoal = 0.01f;
constexpr float kFacingDegrees = 0.5f;
// Bounds the legs of one step; any stride left after the last of them is dropped.
constexpr int kMostCornersInStep = 3;

float LevelDistance(Vec3 a, Vec3 b) {
    return (a - b).WithY(0).Length();
}

} // namespace

REGISTER(AgentController, angularSpeed, Stop);

void AgentController::OnActivated() {
    State<NavWorld>().controllers.Add(*this, m_seat);
}

void AgentController::OnDeactivated() {
    State<NavWorld>().controllers.Remove(m_seat);
    Stop();
}

// Looked up on first use and then kept, which is why `m_agent` is mutable.
NavAgent& AgentController::Agent() const {
    if (!m_agent) m_agent = GetComponent<NavAgent>();
    return *m_agent;
}

void AgentController::Follow(Vec3 point, float speed, float stoppingDistance) {
    StartFollowing(point, nullptr, speed, stoppingDistance);
}

void AgentController::Follow(Ref<Object> target, float speed, float stoppingDistance) {
    if (!target) return Stop();
    StartFollowing(target->Position(), target, speed, stoppingDistance);
}

// Speed and stopping distance are taken over first, so that a repeated order can change them and
// the arrival test uses the new distance. The old order must be read before it is overwritten:
// coming from anything but a walk, the kept route is expired.
void AgentController::StartFollowing(Vec3 point, Ref<Object> target, float speed, float stoppingDistance) {
    m_speed = std::max(speed, 0.0f);
    m_stoppingDistance = std::max(stoppingDistance, 0.0f);
    if (HasArrivedAt(point, target)) return;
    if (m_order != Order::Follow) m_routeExpires = 0;
    m_order = Order::Follow;
    m_goal = point;
    m_target = target;
    m_arrived = false;
}

// With a stopping distance of 5, an agent that has arrived stays put until it is more than 6 away.
// For an unmoved goal that is measured to the route's end, since the goal itself may be out of
// reach. A moved point without a target is a new order.
bool AgentController::HasArrivedAt(Vec3 point, Ref<Object> target) const {
    if (!m_arrived || target != m_target) return false;
    const float near = m_stoppingDistance + kArrivalSlack;
    if (point == m_goal) return LevelDistance(Position(), m_route.end) <= near;
    return target && LevelDistance(Position(), point) <= near;
}

void AgentController::LookAt(Vec3 point, float degreesPerSecond) {
    m_order = std::abs(AngleTo(point - Position())) > kFacingDegrees ? Order::Look : Order::None;
    m_goal = point;
    m_target = nullptr;
    m_speed = degreesPerSecond;
    m_arrived = false;
    m_moving = false;
}

void AgentController::LookAt(Ref<Object> target, float degreesPerSecond) {
    if (!target) return Stop();
    LookAt(target->Position(), degreesPerSecond);
    // Set last, because the overload for a point clears the target.
    m_target = target;
}

// Clearing `m_arrived` lets the same `Follow` start afresh afterwards, even on the spot.
void AgentController::Stop() {
    m_order = Order::None;
    m_arrived = false;
    m_moving = false;
}

void AgentController::Warp(Vec3 position) {
    Stop();
    Agent().Warp(position);
}

// Both readings are cleared first, so they describe this step alone. Without a floor a walk waits
// and keeps its order.
void AgentController::Step() {
    m_moving = false;
    m_turnRate = 0;
    if (m_order != Order::None && m_target) m_goal = m_target->Position();
    if (m_order == Order::Follow && Agent().m_floor) Walk();
    if (m_order == Order::Look) {
        Turn(m_goal - Position(), m_speed);
        if (std::abs(AngleTo(m_goal - Position())) <= kFacingDegrees) m_order = Order::None;
    }
}

void AgentController::Walk() {
    NavAgent& agent = Agent();
    Vec3 heading;
    // The stride is a budget shared by the legs: with 2 units and a corner 0.5 away, 1.5 are left
    // for the next leg, so corners cost no speed.
    float stride = m_speed * Time::Delta();
    for (int leg = 0; leg < kMostCornersInStep; ++leg) {
        const Vec3 corner = NextCorner();
        const Vec3 way = corner - agent.m_spot.point;
        const bool isLast = corner == m_route.end;
        // Just the route's end is approached to the stopping distance; corners are walked right up
        // to. Inside that distance the result is negative and the clamp makes the leg zero.
        const float left = way.Length() - (isLast ? m_stoppingDistance : 0);
        const float length = Math::Clamp(left, 0.0f, stride);
        if (length > 0) {
            heading = way.Normalized();
            agent.Slide(heading * length);
            stride -= length;
        }
        m_arrived = isLast && left - length <= kAtGoal;
        if (m_arrived || stride <= 0) break;
    }
    if (m_arrived) m_order = Order::None;
    // The step that arrives counts, so that even the shortest walk is seen to begin and to end.
    m_moving = heading != Vec3::Zero;
    Turn(heading, angularSpeed);
}

Vec3 AgentController::NextCorner() {
    const NavAgent& agent = Agent();
    const NavMesh& mesh = agent.m_floor->Mesh();
    // The allowed drift shrinks with the distance: a goal 50 away may move 5 before a new plan,
    // one 2 away just 0.2. A landing spoils the route because its polygons may belong to an older
    // mesh.
    const bool isFresh = Time::Now() < m_routeExpires && m_routeLandings == agent.m_landings &&
                         LevelDistance(m_goal, m_routeGoal) <= kGoalDrift * LevelDistance(m_goal, agent.m_spot.point);
    if (isFresh) {
        if (const auto corner = mesh.NextCorner(agent.m_spot, m_route)) return *corner;
    }
    mesh.Plan(agent.m_spot, m_goal, m_route);
    m_routeGoal = m_goal;
    m_routeLandings = agent.m_landings;
    m_routeExpires = Time::Now() + kRouteLife;
    return mesh.NextCorner(agent.m_spot, m_route).value_or(m_route.end);
}

// Signed, positive to the right. A direction straight up or down gives 0, so there is nothing to
// turn for.
float AgentController::AngleTo(Vec3 direction) const {
    return direction.WithY(0) == Vec3::Zero ? 0 : Math::DeltaAngle(Forward().Yaw(), direction.Yaw());
}

void AgentController::Turn(Vec3 direction, float degreesPerSecond) {
    const float most = std::abs(degreesPerSecond) * Time::Delta();
    const float turn = Math::Clamp(AngleTo(direction), -most, most);
    // Also guards the division below: with no time passed, `most` and so `turn` are 0.
    if (turn == 0) return;
    SetRotation((Quat::AngleAxis(turn, Vec3::Up) * Rotation()).Normalized());
    m_turnRate = turn / Time::Delta();
}

} // namespace engine
