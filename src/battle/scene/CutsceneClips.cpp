#include "battle/scene/TimelineStateTrigger.h"
#include "engine/animation/Timeline.h"
#include "engine/content/Register.h"

namespace game {
namespace {

// The game's own timeline clips.

/// Sends its trigger as it starts.
class StateTriggerClip final : public TimelineClip {
    REFLECT(StateTriggerClip, TimelineClip);

protected:
    void OnClipStart(Ref<Object>) override { TimelineStateTrigger::Play(trigger); }

private:
    eSendTrigger trigger = eSendTrigger::None;
};

/// Shakes its track's target by up to `gain`, and puts it back exactly.
class ShakeControlClip final : public TimelineClip {
    REFLECT(ShakeControlClip, TimelineClip);

protected:
    void OnClipFrame(Ref<Object> target, float) override {
        if (!target) return;
        if (!defaultPosition) defaultPosition = target->LocalPosition();
        Vec3 offset = Random::InsideUnitSphere() * gain;
        if (ignoreZ) offset.z = 0;
        target->SetLocalPosition(*defaultPosition + offset);
    }
    void OnClipPause(Ref<Object> target) override {
        if (target && defaultPosition) target->SetLocalPosition(*defaultPosition);
        defaultPosition.reset();
    }

private:
    float gain = 1;
    bool ignoreZ = true;
    std::optional<Vec3> defaultPosition;
};

REGISTER(StateTriggerClip, trigger);
REGISTER(ShakeControlClip, gain, ignoreZ);

} // namespace
} // namespace game
