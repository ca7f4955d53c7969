/*
 * Keeps two records in step: `m_spot`, the agent's place on the mesh, and `m_placed`, the position
 * it last gave its object. When the object is found elsewhere, other code has moved it, and
 * `Locate` slides the spot after it or lands anew. `Slide` and `Place` need a valid floor and
 * spot, so callers locate first.
 */
#include "engine/nav/NavAgent.h"

#include "engine/content/Register.h"
#include "engine/nav/NavFloor.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {

/// Inside a call an agent takes only a floor this near, since its own may be about to wake. The frame's step takes any.
constexpr float kNearFloor = 20;
/// A written position further away than this is a warp.
constexpr float kLongestStep = 12;

} // namespace

REGISTER(NavAgent, radius, crowding);

std::span<const std::string_view> EnumNames(Crowding) {
    static constexpr std::string_view kNames[] = {"yields", "holds", "ignores"};
    return kNames;
}

void NavAgent::OnActivated() {
    State<NavWorld>().agents.Add(*this, m_seat);
    Land(kNearFloor);
}

void NavAgent::OnDeactivated() {
    State<NavWorld>().agents.Remove(m_seat);
    m_floor = nullptr;
}

bool NavAgent::IsOnMesh() {
    return Locate(kNearFloor);
}

void NavAgent::Move(Vec3 offset) {
    if (IsOnMesh()) Slide(offset);
}

// Disabled, it still moves the object but returns false; activation lands it later.
bool NavAgent::Warp(Vec3 position) {
    SetPosition(position);
    Physics::SkipSweep(Owner());
    return IsRunning() && Land(kNearFloor);
}

void NavAgent::Settle() {
    if (!Locate(Math::kInfinity)) return;
    // `Locate` above may have just set the flag. A height written since the last call survives
    // this one; with no further write, the next call puts the object back at floor height.
    if (!std::exchange(m_adopted, false) && m_placed.y != m_spot.point.y) Place(m_spot.point.y);
}

bool NavAgent::Locate(float reach) {
    if (!IsRunning()) return false;
    if (!m_floor || !m_floor->IsRunning()) return Land(reach);
    // Must come before the version is compared, since this call may rebuild the mesh and raise it.
    const NavMesh& mesh = m_floor->Mesh();
    if (m_meshVersion != m_floor->MeshVersion()) return Land(reach);

    const Vec3 written = Position();
    if (written == m_placed) return true;
    // Level distance alone counts, so a change of height is never a warp by itself.
    if ((written - m_placed).WithY(0).Length() > kLongestStep) return Land(reach);
    m_spot = mesh.Slide(m_spot, written);
    m_adopted = true;
    Place(written.y);
    return true;
}

bool NavAgent::Land(float reach) {
    const Vec3 wanted = Position();
    NavFloor* floor = State<NavWorld>().FloorNear(wanted, reach);
    const auto spot = floor ? floor->Mesh().Nearest(wanted, Math::kInfinity) : std::nullopt;
    m_floor = spot ? floor : nullptr;
    if (!spot) return false;

    m_meshVersion = floor->MeshVersion();
    m_spot = *spot;
    ++m_landings;
    // Compared before `Place` overwrites `m_placed`.
    if (Vec3::Distance(m_spot.point, m_placed) > kLongestStep) Physics::SkipSweep(Owner());
    Place(m_spot.point.y);
    return true;
}

void NavAgent::Slide(Vec3 offset) {
    m_spot = m_floor->Mesh().Slide(m_spot, m_spot.point + offset);
    // Keeps the present height, so a move does not undo one that was written.
    Place(m_placed.y);
}

// Comparing against the unrounded position could make `Locate` mistake rounding for a move by
// other code.
void NavAgent::Place(float height) {
    SetPosition(m_spot.point.WithY(height));
    // Read back, since a parent's place rounds it.
    m_placed = Position();
}

} // namespace engine
