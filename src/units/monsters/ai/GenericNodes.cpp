#include "app/Prelude.h"
#include "engine/animation/Animator.h"
#include "engine/graph/Calculator.h"
#include "engine/graph/GraphCodecs.h"
#include "engine/graph/StateMachine.h"
#include "engine/nav/NavAgent.h"

// Small graph nodes that any unit can use. Only content names them.

namespace game {
namespace {

/// Writes a parameter of the animator as its state begins, or ends, or both.
class AnimatorSetter : public StateBehaviour {
    REFLECT(AnimatorSetter, StateBehaviour);

protected:
    virtual void Write(Animator& animator, const std::string& name) const = 0;

    void OnStateBegin() override {
        if (_Begin) WriteIfAnimated();
    }
    void OnStateEnd() override {
        if (_End) WriteIfAnimated();
    }

private:
    void WriteIfAnimated() const {
        if (const auto animator = GetComponent<Animator>()) Write(*animator, _TriggerName);
    }

    bool _Begin = true, _End = false;
    std::string _TriggerName;
};

class AnimatorSetTrigger final : public AnimatorSetter {
    REFLECT(AnimatorSetTrigger, AnimatorSetter);

protected:
    void Write(Animator& animator, const std::string& name) const override { animator.SetTrigger(name); }
};

class AnimatorSetBool final : public AnimatorSetter {
    REFLECT(AnimatorSetBool, AnimatorSetter);

protected:
    void Write(Animator& animator, const std::string& name) const override { animator.SetBool(name, _TriggerValue); }

private:
    bool _TriggerValue = false;
};

/// Goes to a state once its conditions hold.
class BoolTransition final : public StateBehaviour {
    REFLECT(BoolTransition, StateBehaviour);

public:
    bool CheckCondition() const { return _ConditionList.Hold(); }

protected:
    void OnStateUpdate() override {
        if (CheckCondition()) Transition(_NextState);
    }

private:
    Conditions _ConditionList;
    StateLink _NextState;
};

/// Publishes its object's position in every frame.
class TransformBehaviour final : public StateBehaviour {
    REFLECT(TransformBehaviour, StateBehaviour);

protected:
    void OnStateUpdate() override { _Position.Set(Owner().Position()); }

private:
    Output<Vec3> _Position;
};

/// Moves the agent along `_Direction` at `_MoveSpeed` units a second, without turning it.
class AgentMoveToDirection final : public StateBehaviour {
    REFLECT(AgentMoveToDirection, StateBehaviour);

protected:
    void OnStateUpdate() override {
        if (!m_agent) m_agent = GetComponent<NavAgent>();
        if (m_agent) m_agent->Move(_Direction.Get() * (_MoveSpeed.Get() * Time::Delta()));
    }

private:
    Value<Vec3> _Direction;
    Value<float> _MoveSpeed;

    Ref<NavAgent> m_agent;
};

/// The decimal text of a whole number.
class IntToStringCalculator final : public Calculator {
    REFLECT(IntToStringCalculator, Calculator);

protected:
    void OnLoaded(Loader& loader) override {
        Super::OnLoaded(loader);
        Provides(_Result);
    }
    void OnCalculate() override { _Result.Set(std::to_string(_Value1.Get())); }

private:
    Value<int> _Value1;
    Output<std::string> _Result;
};

REGISTER(AnimatorSetter, _Begin, _End, _TriggerName);
REGISTER(AnimatorSetTrigger);
REGISTER(AnimatorSetBool, _TriggerValue);
REGISTER(BoolTransition, _ConditionList, _NextState);
REGISTER(TransformBehaviour, _Position);
REGISTER(AgentMoveToDirection, _Direction, _MoveSpeed);
REGISTER(IntToStringCalculator, _Value1, _Result);

} // namespace
} // namespace game
