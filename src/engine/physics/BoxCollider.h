#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A box that turns with its object.
class BoxCollider final : public Collider {
    COMPONENT(BoxCollider, Collider);

public:
    Vec3 Size() const { return size; }
    void SetSize(Vec3 value) { Reshape(size, value); }

protected:
    ContactShape MakeShape(Quat rotation, Vec3 scale) const override;

private:
    Vec3 size = Vec3::One;
};

} // namespace engine
