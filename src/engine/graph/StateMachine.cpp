/*
 * Runs the behaviours of one current state beside those of the state named `*`. A transition asked
 * for inside a hook is only noted in `m_asked`, and is carried out once that hook has returned.
 * Each entry raises `m_changes`, by which loops further up the stack notice that the state changed
 * beneath them. `ForceState` does not wait, and may therefore enter a state from within a hook.
 */
#include "engine/graph/StateMachine.h"

#include "engine/graph/GraphCodecs.h"

namespace engine {
namespace {

constexpr std::string_view kAlways = "*";
/// States that hand over to one another as they begin must come to rest.
constexpr int kMostHandOvers = 64;

} // namespace

REGISTER(StateBehaviour);
REGISTER(StateMachine, SendTrigger, ForceState);

void Codec<StateLink>::Parse(StateLink& link, std::string_view name, Loader& loader) {
    auto* machine = Cast<StateMachine>(&Graph::Loading());
    link.state = machine ? machine->FindState(name) : nullptr;
    if (!link.state) loader.Fail(fmt::format("there is no state named \"{}\"", name));
}

StateMachine::StateMachine() = default;

StateMachine::~StateMachine() = default;

void StateMachine::Build(const std::vector<const Element*>& elements, Loader& loader) {
    // All states first, so that a link may name a later one.
    for (const Element* element : elements) {
        if (element->name != "State")
            element->Fail(fmt::format("<{}> is no State, parameter or calculator", element->name));
        element->AllowOnly({"name"});
        MachineState& state = m_states.emplace_back(element->Require<std::string>("name"));
        if (state.name == kAlways) {
            m_always = &state;
        } else if (!m_start) {
            // The first state not named `*` is the one to start in.
            m_start = &state;
        }
    }
    // Each element added exactly one state, so the indices match.
    for (size_t i = 0; i < elements.size(); ++i) {
        for (const Element& child : elements[i]->children)
            m_states[i].behaviours.push_back(loader.Create<StateBehaviour>(child));
    }
}

MachineState* StateMachine::FindState(std::string_view name) {
    const auto found = std::ranges::find(m_states, name, &MachineState::name);
    return found == m_states.end() ? nullptr : &*found;
}

void StateMachine::Transition(MachineState* state) {
    if (!state) return;
    if (m_depth > 0) {
        // A later request replaces an earlier one.
        m_asked = state;
    } else {
        Enter(state);
    }
}

void StateMachine::ForceState(std::string_view name) {
    MachineState* state = FindState(name);
    if (!state) throw Fault(fmt::format("{} has no state named \"{}\"", Describe(), name));
    Enter(state);
}

void StateMachine::SendTrigger(std::string_view name) {
    // Sent twice before it is taken, a trigger counts once.
    if (std::ranges::find(m_triggers, name) == m_triggers.end()) m_triggers.emplace_back(name);
}

bool StateMachine::TakeTrigger(std::string_view name) {
    return !m_triggers.empty() && std::erase(m_triggers, name) > 0;
}

void StateMachine::Call(StateBehaviour& behaviour, Hook hook) {
    ++m_depth;
    RunHook(behaviour.Type().name, [&] { (behaviour.*hook)(); });
    --m_depth;
}

void StateMachine::Begin(MachineState& state) {
    const uint32_t changes = m_changes;
    // `begun` rises before the call, so a behaviour that leaves from its own begin hook is still
    // ended. If the second of three asks to leave, two are ended and the third never begins.
    while (state.begun < state.behaviours.size() && !m_asked && m_changes == changes) {
        Call(*state.behaviours[state.begun++], &StateBehaviour::OnStateBegin);
    }
}

void StateMachine::End(MachineState& state) {
    // Reset first, so that a nested call does not end the same behaviours twice.
    const size_t begun = std::exchange(state.begun, 0);
    for (size_t i = 0; i < begun; ++i) Call(*state.behaviours[i], &StateBehaviour::OnStateEnd);
}

void StateMachine::Enter(MachineState* state) {
    // After a nested `ForceState` nothing is asked, so the loop stops and leaves the state entered
    // there in place.
    for (int handOvers = 0; state && IsRunning(); state = std::exchange(m_asked, nullptr)) {
        if (++handOvers > kMostHandOvers)
            throw Fault(fmt::format("the state \"{}\" is entered and left without end", state->name));
        const uint32_t changes = ++m_changes;
        m_asked = nullptr;
        if (MachineState* left = std::exchange(m_current, nullptr)) End(*left);
        // An end hook may have gone elsewhere.
        if (m_changes != changes || m_asked) continue;
        m_current = state;
        Begin(*state);
    }
}

void StateMachine::RunAll(Hook hook) {
    const uint32_t changes = m_changes;
    for (const MachineState* state : {m_always, m_current}) {
        for (size_t i = 0; state && i < state->begun; ++i) {
            Call(*state->behaviours[i], hook);
            // Entering raises `m_changes`, so the pass stops below and the new state gets this
            // hook from the next pass on.
            if (m_asked) Enter(m_asked);
            if (m_changes != changes) return;
        }
    }
}

void StateMachine::Update() {
    if (!m_current) Enter(m_start);
    // Resumes at `begun`: nothing happens once all have begun, and a start cut short by a
    // transition goes on here.
    if (m_always && IsRunning()) Begin(*m_always);
    if (m_asked) Enter(m_asked);
    RunAll(&StateBehaviour::OnStateUpdate);
}

void StateMachine::LateUpdate() {
    RunAll(&StateBehaviour::OnStateLateUpdate);
}

void StateMachine::OnDeactivated() {
    // Stops any `Begin` or `RunAll` still on the stack when a hook deactivates the object.
    ++m_changes;
    if (MachineState* left = std::exchange(m_current, nullptr)) End(*left);
    if (m_always) End(*m_always);
    // Cleared after the end hooks, which may have asked for a transition.
    m_asked = nullptr;
    m_triggers.clear();
    Super::OnDeactivated();
}

} // namespace engine
