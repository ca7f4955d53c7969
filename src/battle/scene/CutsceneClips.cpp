// The game's own timeline clips, and the way from a timeline to the battle scene's state machine.

#include "app/Prelude.h"
#include "engine/animation/Timeline.h"
#include "engine/content/Register.h"
#include "engine/graph/StateMachine.h"

namespace game {
namespace {

enum class eSendTrigger { None, ReadyBattle, StartBattle };

std::span<const std::string_view> EnumNames(eSendTrigger) {
    static constexpr std::string_view kNames[] = {"None", "ReadyBattle", "StartBattle"};
    return kNames;
}

/// Sends the triggers of cut scenes, which are made later and elsewhere, to the battle scene's machine.
class TimelineStateTrigger final : public Component {
    COMPONENT(TimelineStateTrigger, Component);

public:
    /// Through the one that woke last, if there is one.
    static void Play(eSendTrigger trigger) {
        if (const auto manager = State<Current>().manager) manager->PlayTrigger(trigger);
    }

    void PlayTrigger(eSendTrigger trigger) {
        const std::string_view name = EnumNames(trigger)[static_cast<size_t>(trigger)];
        Log::Info(fmt::format("SendTrigger : {}", name));
        battleFSM->SendTrigger(name);
    }

protected:
    void OnWake() override { State<Current>().manager = this; }

private:
    struct Current {
        Ref<TimelineStateTrigger> manager;
    };

    Ref<StateMachine> battleFSM;
};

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

REGISTER(TimelineStateTrigger, battleFSM);
REGISTER(StateTriggerClip, trigger);
REGISTER(ShakeControlClip, gain, ignoreZ);

} // namespace
} // namespace game
