#include "app/Prelude.h"
#include "engine/animation/Animator.h"
#include "engine/graph/Calculator.h"
#include "engine/graph/GraphCodecs.h"
#include "engine/graph/StateMachine.h"
#include "engine/nav/NavAgent.h"

// Small graph nodes that any unit can use. Only content names them.

namespace game {
namespace {

/// Writes a parameter of the animator as its state begins or ends.
class AnimatorSetter : public StateBehaviour {
    REFLECT(AnimatorSetter, StateBehaviour);

protected:
    virtual bool ValueToSet() const { return true; }

    void OnStateBegin() override {
        if (_Begin) Write();
    }
    void OnStateEnd() override {
        if (_End) Write();
    }

private:
    void Write() const {
        if (const auto animator = GetComponent<Animator>()) animator->SetBool(_TriggerName, ValueToSet());
    }

    bool _Begin = true, _End = false;
    std::string _TriggerName;
};

class AnimatorSetTrigger final : public AnimatorSetter {
    REFLECT(AnimatorSetTrigger, AnimatorSetter);
};

class AnimatorSetBool final : public AnimatorSetter {
    REFLECT(AnimatorSetBool, AnimatorSetter);

protected:
    bool ValueToSet() const override { return _TriggerValue; }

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

/// Moves the agent a step in every frame. `_MoveSpeed` is the length of that step.
class AgentMoveToDirection final : public StateBehaviour {
    REFLECT(AgentMoveToDirection, StateBehaviour);

protected:
    void OnStateUpdate() override {
        const auto agent = GetComponent<NavAgent>();
        if (agent && Time::Delta() > 0) agent->Move(_Direction.Get() * _MoveSpeed.Get());
    }

private:
    Value<Vec3> _Direction;
    Value<float> _MoveSpeed;
};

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
