#pragma once

#include <span>

#include "engine/animation/AnimatorController.h"
#include "engine/ui/Tinted.h"

namespace engine {

/// The objects that a controller's channels move in one instance, and how they stood before. A bone that the instance
/// lacks is skipped. Only changes are written, so code may set what the present clip leaves alone.
class Rig {
public:
    Rig(Object& root, std::span<const AnimatorController::Channel> channels);

    /// One value a channel: the pose in which no clip has any effect.
    const std::vector<TrackValue>& Rest() const { return m_rest; }
    const std::vector<TrackValue>& Shown() const { return m_shown; }
    void Show(std::span<const TrackValue> pose);
    /// Shows the rest pose, but leaves the root inactive if a clip made it so.
    void Relax();

private:
    struct Joint {
        Property property;
        Ref<Object> object;
        /// The rest position or scale.
        Vec3 vector;
        Quat rotation;
        Tinted tinted;
    };

    static void Write(const Joint& joint, Object& object, TrackValue value);

    Ref<Object> m_root;
    std::vector<Joint> m_joints;
    std::vector<TrackValue> m_rest, m_shown;
};

} // namespace engine
