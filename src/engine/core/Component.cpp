/*
 * Drives a component's life cycle. Changes of activity or of the enabled flag end in Refresh,
 * which compares what should be with m_woken and m_running and runs the hooks for the difference.
 * Tasks and delayed calls are passed to the Scheduler.
 */
#include "engine/core/Component.h"

#include "engine/core/Fault.h"
#include "engine/core/Scheduler.h"
#include "engine/core/State.h"
#include "engine/core/World.h"

#include "engine/content/Register.h"

namespace engine {

// Registered by hand: content calls the one field `enabled`.
const TypeInfo& Component::StaticType() {
    static const TypeInfo type = [] {
        TypeInfo described{.name = "Component", .base = &Reflected::StaticType()};
        detail::AddMember<Component, &Component::m_enabled>(described, "enabled");
        return described;
    }();
    return type;
}

std::string Component::Describe() const {
    return fmt::format("{} on {}", Type().name, m_owner->Path());
}

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    // Before the wake only the flag is stored; Refresh reads it when the object becomes active.
    if (m_woken) Refresh();
}

void Component::RemoveFromOwner() {
    State<World>().DestroyLater(this);
}

Task Component::StartTask(Task task) {
    return m_dying ? Task() : State<Scheduler>().Start(std::move(task), *this);
}

void Component::StopAllTasks() {
    if (!m_tasks.empty()) State<Scheduler>().StopAll(*this);
}

void Component::CallAfter(float seconds, std::function<void()> call) {
    State<Scheduler>().CallAfter(this, seconds, std::move(call));
}

void Component::CancelCalls() {
    State<Scheduler>().CancelCalls(*this);
}

void Component::Refresh() {
    const auto isActive = [this] { return !m_dying && ActiveInHierarchy(); };
    if (!isActive()) {
        // The enabled flag plays no part here, so disabling alone leaves tasks running. Calls from
        // CallAfter aren't stopped either.
        StopAllTasks();
    } else if (!m_woken) {
        // Set before the hook, so that a Refresh from within OnWake doesn't wake it twice.
        m_woken = true;
        RunHook("OnWake", [this] { OnWake(); });
    }

    // Asked anew: the wake may have deactivated the object.
    const bool shouldRun = m_woken && m_enabled && isActive();
    if (shouldRun == m_running) return;
    // Also set first: a hook that changes the state again re-enters Refresh, which must see the
    // new value.
    m_running = shouldRun;
    if (m_running) {
        State<World>().Enlist(*this);
        RunHook("OnActivated", [this] { OnActivated(); });
    } else {
        State<World>().Delist(*this);
        RunHook("OnDeactivated", [this] { OnDeactivated(); });
    }
}

void Component::ReportFault(std::string_view hook) const {
    Faults::ReportCurrent(fmt::format("{} of {}", hook, Describe()));
}

} // namespace engine
