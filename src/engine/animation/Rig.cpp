/*
 * Writes poses to the objects of one instance, with joints, rest values and shown values all
 * indexed by channel. The constructor notes how the objects stand, so it must run before a clip
 * moves them. Show and Relax compare with the value last shown and write just the differences.
 */
#include "engine/animation/Rig.h"

namespace engine {

Rig::Rig(Object& root, std::span<const AnimatorController::Channel> channels) : m_root(&root) {
    for (const auto& [bone, property] : channels) {
        Joint& joint = m_joints.emplace_back(property, bone == "." ? &root : root.Find(bone));
        TrackValue& rest = m_rest.emplace_back(Neutral(property));
        // A missing bone keeps its joint and neutral rest, so later indices still match the
        // channels.
        if (!joint.object) continue;

        joint.vector = property == Property::Scale ? joint.object->LocalScale() : joint.object->LocalPosition();
        joint.rotation = joint.object->LocalRotation();
        joint.tinted = Tinted(*joint.object);
        // Active, Alpha and Tint are absolute values, so their rest comes from the object, not
        // from Neutral.
        if (property == Property::Active) rest.r = joint.object->ActiveSelf();
        if (property == Property::Alpha) rest.r = joint.tinted.Get().a;
        if (property == Property::Tint) rest = joint.tinted.Get();
    }
    m_shown = m_rest;
}

void Rig::Show(std::span<const TrackValue> pose) {
    // A clip may deactivate the root, which relaxes the rig: the rest of the pose must then not follow.
    for (size_t i = 0; i < m_joints.size() && m_root && m_root->ActiveInHierarchy(); ++i) {
        // Notes the new value and compares the old one in a single step.
        if (std::exchange(m_shown[i], pose[i]) == pose[i]) continue;
        if (Object* object = m_joints[i].object.Get()) Write(m_joints[i], *object, pose[i]);
    }
}

void Rig::Relax() {
    for (size_t i = 0; i < m_joints.size(); ++i) {
        const Joint& joint = m_joints[i];
        const bool changed = std::exchange(m_shown[i], m_rest[i]) != m_rest[i];
        if (changed && joint.object && (joint.property != Property::Active || joint.object != m_root))
            Write(joint, *joint.object, m_rest[i]);
    }
}

// Move, Turn and Scale build on the stored rest, not on the present state, so repeated writes do
// not add up: a rest scale of 2 and a value of 1.5 give 3 each time.
void Rig::Write(const Joint& joint, Object& object, TrackValue value) {
    const Vec3 vector{value.r, value.g, value.b};
    switch (joint.property) {
        case Property::Move: return object.SetLocalPosition(joint.vector + vector);
        case Property::Turn: return object.SetLocalRotation(joint.rotation * Quat::Euler(vector));
        case Property::Scale: return object.SetLocalScale(joint.vector * vector);
        case Property::Active: return object.SetActive(value.r > 0.5f);
        // Keeps the colour that the object has now and changes its alpha alone.
        case Property::Alpha: return joint.tinted.Set(joint.tinted.Get().WithAlpha(value.r));
        case Property::Tint: return joint.tinted.Set(value);
    }
}

} // namespace engine
