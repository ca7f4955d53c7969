// The stock behaviours of state machines. Only content names them.

#include "engine/core/Time.h"
#include "engine/graph/BehaviourTree.h"
#include "engine/graph/GraphCodecs.h"
#include "engine/graph/StateMachine.h"

namespace engine {
namespace {

/// Goes to a state when the machine has been sent a trigger.
class OnTrigger final : public StateBehaviour {
    REFLECT(OnTrigger, StateBehaviour);

protected:
    void OnStateUpdate() override {
        if (Machine().TakeTrigger(name)) Transition(to);
    }

private:
    std::string name;
    StateLink to;
};

/// Goes to a state after scaled seconds in this one.
class After final : public StateBehaviour {
    REFLECT(After, StateBehaviour);

protected:
    void OnStateBegin() override { m_began = Time::Now(); }
    void OnStateUpdate() override {
        if (Time::Now() - m_began >= seconds.Get()) Transition(to);
    }

private:
    Value<float> seconds;
    StateLink to;

    double m_began = 0;
};

/// Goes to a state once its tests hold.
class OnCondition final : public StateBehaviour {
    REFLECT(OnCondition, StateBehaviour);

protected:
    void OnStateUpdate() override {
        if (test.Hold()) Transition(to);
    }

private:
    Conditions test;
    StateLink to;
};

/// Has the object's behaviour tree play while the state lasts.
class RunTree final : public StateBehaviour {
    REFLECT(RunTree, StateBehaviour);

protected:
    void OnStateBegin() override { GetComponent<BehaviourTree>()->Play(); }
    void OnStateEnd() override { GetComponent<BehaviourTree>()->Stop(); }
};

/// A behaviour whose child elements are tree nodes, run as a sequence.
class InlineTree : public StateBehaviour {
    REFLECT(InlineTree, StateBehaviour);

protected:
    void OnLoadChild(const Element& child, Loader&) override { m_elements.push_back(&child); }
    void OnLoaded(Loader& loader) override {
        Super::OnLoaded(loader);
        m_tree = Sequence::Of(m_elements, loader);
    }

    std::unique_ptr<TreeNode> m_tree;

private:
    std::vector<const Element*> m_elements;
};

/// Runs its nodes once from the state's beginning, and then goes to `next`, if that is given.
class Do final : public InlineTree {
    REFLECT(Do, InlineTree);

protected:
    void OnStateBegin() override { Step(); }
    void OnStateUpdate() override {
        if (m_tree->IsActive() && m_steppedIn != Time::FrameCount()) Step();
    }
    void OnStateEnd() override {
        m_left = true;
        m_tree->Abort();
    }

private:
    void Step() {
        m_steppedIn = Time::FrameCount();
        m_left = false;
        if (m_tree->Tick() != TreeNode::Status::Running && !m_left) Transition(next);
    }

    StateLink next;

    int64_t m_steppedIn = 0;
    /// A node moved the machine on itself.
    bool m_left = false;
};

/// Runs its nodes as the state ends, as far as they get at once.
class OnLeave final : public InlineTree {
    REFLECT(OnLeave, InlineTree);

protected:
    void OnStateEnd() override {
        m_tree->Tick();
        m_tree->Abort();
    }
};

REGISTER(OnTrigger, name, to);
REGISTER(After, seconds, to);
REGISTER(OnCondition, test, to);
REGISTER(RunTree);
REGISTER(InlineTree);
REGISTER(Do, next);
REGISTER(OnLeave);

} // namespace
} // namespace engine
