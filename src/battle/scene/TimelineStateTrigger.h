#pragma once

#include "app/Prelude.h"

namespace engine {
class StateMachine;
}

namespace game {

/// What a cut scene tells the battle scene's state machine, by name.
enum class eSendTrigger { None, ReadyBattle, StartBattle };

std::span<const std::string_view> EnumNames(eSendTrigger);

/// Sends the triggers of cut scenes, which are made later and elsewhere, to the battle scene's machine.
class TimelineStateTrigger final : public Component {
    COMPONENT(TimelineStateTrigger, Component);

public:
    /// Through the one that woke last, if there is one.
    static void Play(eSendTrigger trigger);

    void PlayTrigger(eSendTrigger trigger);

protected:
    void OnWake() override { State<Current>().manager = this; }

private:
    struct Current {
        Ref<TimelineStateTrigger> manager;
    };

    Ref<StateMachine> battleFSM;
};

} // namespace game
