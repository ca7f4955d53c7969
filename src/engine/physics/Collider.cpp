#include "engine/physics/Collider.h"

#include "engine/content/Register.h"
#include "engine/core/State.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

float Largest(Vec3 v) {
    return std::max({v.x, v.y, v.z});
}

} // namespace

REGISTER(PhysicsBody);
REGISTER(Collider, trigger, center);
REGISTER(SphereCollider, radius);
REGISTER(CapsuleCollider, radius, height, axis);
REGISTER(BoxCollider, size);

void Collider::SetTrigger(bool isTrigger) {
    if (trigger == isTrigger) return;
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
    if (IsRunning()) State<PhysicsWorld>().NoteChange(*this);
}

ContactShape SphereCollider::MakeShape(Quat rotation, Vec3 scale) const {
    return {.kind = ContactShape::Kind::Sphere, .radius = radius * Largest(scale)};
}

ContactShape CapsuleCollider::MakeShape(Quat rotation, Vec3 scale) const {
    const float thickness = radius * Largest(scale * (Vec3::One - axis));
    const float toCap = height / 2 * Vec3::Dot(scale, axis) - thickness;
    if (toCap <= ContactShape::kTouching) return {.kind = ContactShape::Kind::Sphere, .radius = thickness};
    return {.kind = ContactShape::Kind::Capsule, .half = rotation * axis * toCap, .radius = thickness};
}

ContactShape BoxCollider::MakeShape(Quat rotation, Vec3 scale) const {
    return {.kind = ContactShape::Kind::Box, .rotation = rotation, .half = size * scale / 2};
}

} // namespace engine
