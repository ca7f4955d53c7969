#pragma once

#include "engine/core/Component.h"
#include "engine/physics/ContactShape.h"

namespace engine {

/// A volume that reports what it touches, and pushes nothing. It follows its object's place and scale. Enabling it
/// inside another gives a fresh enter; disabling it forgets its pairs with no exit.
class Collider : public Component {
    COMPONENT(Collider, Component);

public:
    /// A pair with a trigger in it reports enter and exit; a pair of solids reports its beginning.
    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool isTrigger);
    /// In its object's space.
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 local) { Reshape(center, local); }

    const std::string& Tag() const { return Owner().Tag(); }
    bool HasTag(std::string_view tag) const { return Owner().HasTag(tag); }
    int Layer() const { return Owner().Layer(); }
    /// The object of the nearest `PhysicsBody` at or above it when it was enabled. Empty for scenery.
    Ref<Object> Body() const { return m_body; }

    const ContactShape& WorldShape() const {
        if (m_reshaped || m_placeVersion != Owner().PlaceVersion()) UpdateWorldShape();
        return m_shape;
    }
    /// Half the size of the upright box around `WorldShape`.
    Vec3 WorldExtent() const {
        WorldShape();
        return m_extent;
    }

    /// Says that its last move was a jump, which hits nothing on the way.
    void SkipSweep() { m_sweepFrom.reset(); }

protected:
    void OnActivated() override;
    void OnDeactivated() override;

    /// Its shape about the origin, for an object of that rotation and (positive) scale.
    virtual ContactShape MakeShape(Quat rotation, Vec3 scale) const = 0;

    /// The largest part of a scale, by which the round shapes grow.
    static float Largest(Vec3 v) { return std::max({v.x, v.y, v.z}); }

    template <class T>
    void Reshape(T& field, T value) {
        field = value;
        m_reshaped = true;
    }

private:
    friend class PhysicsWorld;

    void UpdateWorldShape() const;

    bool trigger = false;
    Vec3 center;

    mutable bool m_reshaped = true;
    mutable uint32_t m_placeVersion = 0;
    mutable ContactShape m_shape;
    mutable Vec3 m_extent;
    /// New each time it is enabled, which is how its old pairs are forgotten. Zero while it is off.
    uint32_t m_serial = 0;
    /// Its centre at the last search for contacts.
    std::optional<Vec3> m_sweepFrom;
    Ref<Object> m_body;
    RosterSeat m_seat;
};

/// The beginning of a contact between two solids, as one of them sees it.
struct Collision {
    Collider& other;
    Vec3 point;
    /// Away from the other.
    Vec3 normal;
    /// How far this side has moved on since the first touch. Taking it off its position puts it back there.
    Vec3 overshoot;

    /// The unit or shot that was touched, or else the collider's own object.
    Object& OtherObject() const { return other.Body() ? *other.Body() : other.Owner(); }
};

} // namespace engine
