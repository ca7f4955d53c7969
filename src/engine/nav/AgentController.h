#pragma once

#include "engine/nav/NavAgent.h"

namespace engine {

/// Walks and turns its object's `NavAgent`. It has one order at a time, which ends when it is carried out. Giving the
/// same order again in every frame is cheap. Speeds are in units or degrees a second, of scaled time.
class AgentController final : public Component {
    COMPONENT(AgentController, Component);

public:
    using Requires = NavAgent;

    NavAgent& Agent() const;

    /// Walks round the walls to within `stoppingDistance` of a point, or of the nearest one it can reach.
    void Follow(Vec3 point, float speed, float stoppingDistance = 0);
    /// The same, after a target that may move. An empty one stops it.
    void Follow(Ref<Object> target, float speed, float stoppingDistance = 0);
    /// Stands, and turns about the vertical until it faces a point or a target.
    void LookAt(Vec3 point, float degreesPerSecond);
    void LookAt(Ref<Object> target, float degreesPerSecond);
    void Stop();
    /// Stops, and warps the agent.
    void Warp(Vec3 position);

    /// True when it has no order left. False just after a new one, but not after the last one is merely repeated.
    bool IsDone() const { return m_order == Order::None; }
    /// True while it walks after a goal. Warps, turns, pushes and `NavAgent::Move` do not count.
    bool IsMoving() const { return m_moving; }
    /// How fast it turned in its last step; positive is to its right.
    float TurnRate() const { return m_turnRate; }

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    friend class NavWorld;

    enum class Order { None, Follow, Look };

    void StartFollowing(Vec3 point, Ref<Object> target, float speed, float stoppingDistance);
    bool HasArrivedAt(Vec3 point, Ref<Object> target) const;
    void Step();
    void Walk();
    /// The point to head for, on a route that is planned anew when it has gone stale.
    Vec3 NextCorner();
    float AngleTo(Vec3 direction) const;
    void Turn(Vec3 direction, float degreesPerSecond);

    /// How fast it turns to face the way it walks; 0 leaves its facing alone.
    float angularSpeed = 720;

    mutable Ref<NavAgent> m_agent;
    Order m_order = Order::None;
    Vec3 m_goal;
    Ref<Object> m_target;
    float m_speed = 0;
    float m_stoppingDistance = 0;
    bool m_arrived = false;
    bool m_moving = false;
    float m_turnRate = 0;

    NavRoute m_route;
    Vec3 m_routeGoal;
    uint32_t m_routeLandings = 0;
    double m_routeExpires = 0;
    RosterSeat m_seat;
};

} // namespace engine
