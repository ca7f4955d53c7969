#pragma once

#include <vector>

#include "engine/core/Roster.h"
#include "engine/core/State.h"
#include "engine/math/Vec3.h"

namespace engine {

class AgentController;
class NavAgent;
class NavFloor;
class NavObstacle;

/// Knows the enabled floors, obstacles and agents, and moves the agents once a frame. The engine's own: the game uses
/// `NavAgent`, `AgentController` and `Navigation`.
class NavWorld {
public:
    NavWorld();

    /// The nearest floor within a level distance, or null.
    NavFloor* FloorNear(Vec3 point, float radius);
    /// Changes when a wall or obstacle comes, goes or is seen to have moved.
    uint32_t Version() const;
    void NoteChange() { ++m_obstacleVersion; }

    Roster<NavFloor> floors;
    Roster<NavObstacle> obstacles;
    Roster<NavAgent> agents;
    Roster<AgentController> controllers;

private:
    /// An agent that keeps apart from the others.
    struct Neighbour {
        Vec3 point;
        float radius;
        /// How readily it gives way; zero if never.
        float give;
        Vec3 push;
        NavAgent* agent;
        /// Its place among the agents, which breaks ties in the sort along x.
        size_t order;
    };

    void Step();
    void KeepApart();
    static void PushApart(Neighbour& a, Neighbour& b);

    uint32_t m_obstacleVersion = 0;
    std::vector<Neighbour> m_crowd;
};

} // namespace engine
