/*
 * Enrols a collider in the physics world while it is enabled, and works out its world shape on
 * demand, when its place version or a reshaped field shows the cached one to be stale.
 */
#include "engine/physics/Collider.h"

#include "engine/content/Register.h"
#include "engine/core/State.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

REGISTER(Collider, trigger, center);

void Collider::SetTrigger(bool isTrigger) {
    if (trigger == isTrigger) return;
    // Removed under the old flag and added under the new one, so pairs begin afresh.
    if (IsRunning()) OnDeactivated();
    trigger = isTrigger;
    if (IsRunning()) OnActivated();
}

void Collider::OnActivated() {
    const Ref<PhysicsBody> body = Owner().GetComponentInParent<PhysicsBody>();
    m_body = body ? &body->Owner() : nullptr;
    State<PhysicsWorld>().Add(*this);
}

void Collider::OnDeactivated() {
    State<PhysicsWorld>().Remove(*this);
}

void Collider::UpdateWorldShape() const {
    const Vec3 scale = Owner().Scale();
    m_shape = MakeShape(Rotation(), {std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    m_shape.center = center == Vec3::Zero ? Position() : Owner().LocalToWorld(center);
    m_extent = m_shape.Extent();
    m_placeVersion = Owner().PlaceVersion();
    m_reshaped = false;
    // Comes after the cache marks are set, so reading `WorldShape` from within this call does not
    // update again.
    if (IsRunning()) State<PhysicsWorld>().NoteChange(*this);
}

} // namespace engine
