#pragma once

#include <deque>

#include "engine/graph/Graph.h"

namespace engine {

class StateBehaviour;
template <class T>
struct Codec;

struct MachineState {
    std::string name;
    std::vector<std::unique_ptr<StateBehaviour>> behaviours;
    /// How many of them have begun and not ended.
    size_t begun = 0;
};

/// A field that names a state of the same machine. May be left empty, and following it then does nothing.
struct StateLink {
    MachineState* state = nullptr;
};

template <>
struct Codec<StateLink> {
    static void Parse(StateLink& link, std::string_view name, Loader& loader);
};

/// Is in one state at a time, whose behaviours run. It begins in its first state, and again after each activation.
/// The behaviours of the state named "*" run all the while, before those of the current one.
class StateMachine final : public Graph {
    COMPONENT(StateMachine, Graph);

public:
    StateMachine();
    ~StateMachine() override;

    /// Null if there is none.
    MachineState* FindState(std::string_view name);
    /// Empty before the first state has begun.
    std::string_view CurrentState() const { return m_current ? m_current->name : std::string_view(); }
    bool IsPlaying() const { return IsRunning(); }

    /// Asked from inside one of this machine's hooks, it happens when that hook returns; otherwise at once.
    void Transition(MachineState* state);
    /// At once, also from inside a hook. An unknown name is a fault.
    void ForceState(std::string_view name);

    /// It stays set until a behaviour takes it, or the object is deactivated.
    void SendTrigger(std::string_view name);
    bool TakeTrigger(std::string_view name);

protected:
    void Build(const std::vector<const Element*>& elements, Loader& loader) override;
    void Update() override;
    void LateUpdate() override;
    void OnDeactivated() override;

private:
    using Hook = void (StateBehaviour::*)();

    void Call(StateBehaviour& behaviour, Hook hook);
    void Begin(MachineState& state);
    void End(MachineState& state);
    void Enter(MachineState* state);
    void RunAll(Hook hook);

    std::deque<MachineState> m_states;
    MachineState* m_start = nullptr;
    MachineState* m_always = nullptr;
    MachineState* m_current = nullptr;
    MachineState* m_asked = nullptr;
    /// How many hooks are on the stack.
    int m_depth = 0;
    /// Counts the changes of state, by which a pass notices that it is out of date.
    uint32_t m_changes = 0;
    std::vector<std::string> m_triggers;
};

/// Part of what a state does. A state may have several, which run in order.
class StateBehaviour : public GraphNode {
    REFLECT(StateBehaviour, GraphNode);

public:
    StateMachine& Machine() const { return static_cast<StateMachine&>(GetGraph()); }

protected:
    friend class StateMachine;

    virtual void OnStateBegin() {}
    virtual void OnStateUpdate() {}
    /// After animation and navigation.
    virtual void OnStateLateUpdate() {}
    virtual void OnStateEnd() {}

    /// The hook runs on; the state ends when it returns.
    void Transition(StateLink link) const { Machine().Transition(link.state); }
};

} // namespace engine
