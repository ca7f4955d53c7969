#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A capsule, upright unless `axis` says otherwise. Its height includes both caps.
class CapsuleCollider final : public Collider {
    COMPONENT(CapsuleCollider, Collider);

public:
    float Radius() const { return radius; }
    void SetRadius(float value) { Reshape(radius, value); }
    float Height() const { return height; }
    void SetHeight(float value) { Reshape(height, value); }

protected:
    ContactShape MakeShape(Quat rotation, Vec3 scale) const override;

private:
    float radius = 1;
    float height = 2;
    /// One of its object's own axes.
    Vec3 axis = Vec3::Up;
};

} // namespace engine
