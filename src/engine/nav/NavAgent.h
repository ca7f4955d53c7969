#pragma once

#include "engine/core/Component.h"
#include "engine/nav/NavMesh.h"

namespace engine {

class NavFloor;

/// How an agent behaves among others.
enum class Crowding {
    /// Keeps apart; the smaller gives more way.
    Yields,
    /// Others keep apart from it, and it is never pushed.
    Holds,
    /// Walks through the others, and they through it.
    Ignores
};
std::span<const std::string_view> EnumNames(Crowding);

/// Holds its object on the nearest floor's mesh while it is enabled, whichever scene that floor is in. A position that
/// code writes is adopted: a short step slides along the edges, a long one is a warp, and a height is kept for that
/// frame. `AgentController` makes it walk by itself.
class NavAgent final : public Component {
    COMPONENT(NavAgent, Component);

public:
    /// False while it is disabled or there is no floor.
    bool IsOnMesh();
    /// Moves the object now, sliding along the edges. Does nothing off the mesh.
    void Move(Vec3 offset);
    /// Puts the object now on the mesh nearest to `position`, touching nothing on the way. Returns `IsOnMesh`.
    bool Warp(Vec3 position);

    /// The room it takes in a crowd, before its object's scale.
    float Radius() const { return radius; }
    void SetCrowding(Crowding value) { crowding = value; }

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    friend class AgentController;
    friend class NavWorld;

    /// Catches up with the object's position and the mesh, on a floor within `reach`. Returns whether it is on one.
    bool Locate(float reach);
    bool Land(float reach);
    /// Once a frame.
    void Settle();
    /// These need it to be located.
    void Slide(Vec3 offset);
    void Place(float height);

    float radius = 3;
    Crowding crowding = Crowding::Yields;

    Ref<NavFloor> m_floor;
    uint32_t m_meshVersion = 0;
    NavSpot m_spot;
    /// Counts its landings, each of which makes a planned route worthless.
    uint32_t m_landings = 0;
    /// Where it last left its object.
    Vec3 m_placed;
    bool m_adopted = false;
    RosterSeat m_seat;
};

} // namespace engine
