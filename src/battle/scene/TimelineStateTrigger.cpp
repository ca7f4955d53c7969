/*
 * Passes cut scene triggers to the battle's state machine as strings. The static call finds the
 * component through shared state, and the component turns the enum into its name.
 */
#include "battle/scene/TimelineStateTrigger.h"

#include "engine/content/Register.h"
#include "engine/graph/StateMachine.h"

namespace game {

REGISTER(TimelineStateTrigger, battleFSM);

std::span<const std::string_view> EnumNames(eSendTrigger) {
    // PlayTrigger indexes this by the enum's value, so the order must match eSendTrigger.
    static constexpr std::string_view kNames[] = {"None", "ReadyBattle", "StartBattle"};
    return kNames;
}

void TimelineStateTrigger::Play(eSendTrigger trigger) {
    if (const auto manager = State<Current>().manager) manager->PlayTrigger(trigger);
}

void TimelineStateTrigger::PlayTrigger(eSendTrigger trigger) {
    const std::string_view name = EnumNames(trigger)[static_cast<size_t>(trigger)];
    Log::Info(fmt::format("SendTrigger : {}", name));
    battleFSM->SendTrigger(name);
}

} // namespace game
