#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A ball that scales with the largest of its object's scales.
class SphereCollider final : public Collider {
    COMPONENT(SphereCollider, Collider);

public:
    float Radius() const { return radius; }
    void SetRadius(float value) { Reshape(radius, value); }

protected:
    ContactShape MakeShape(Quat rotation, Vec3 scale) const override;

private:
    float radius = 1;
};

} // namespace engine
