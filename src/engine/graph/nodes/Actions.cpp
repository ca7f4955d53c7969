// The stock leaves of behaviour trees. Only content names them.

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/graph/GraphCodecs.h"
#include "engine/graph/TreeNode.h"

namespace engine {
namespace {

/// Succeeds after `seconds` of scaled time, and up to `spread` more.
class WaitSeconds final : public TreeAction {
    REFLECT(WaitSeconds, TreeAction);

protected:
    void OnStart() override { m_until = Time::Now() + seconds.Get() + (spread > 0 ? Random::Range(0.0f, spread) : 0); }
    void OnExecute() override {
        if (Time::Now() >= m_until) Finish();
    }

private:
    Value<float> seconds;
    float spread = 0;

    double m_until = 0;
};

/// Succeeds once its tests hold.
class WaitUntil final : public TreeAction {
    REFLECT(WaitUntil, TreeAction);

protected:
    void OnExecute() override {
        if (test.Hold()) Finish();
    }

private:
    Conditions test;
};

/// Writes a parameter. The attribute that gives the value says its type.
class SetParameter final : public TreeAction {
    REFLECT(SetParameter, TreeAction);

protected:
    void OnStart() override {
        const auto write = [this](const auto& value) {
            if (value && to.Bound()) to.Bound()->Set(value->Get());
        };
        write(flag);
        write(whole);
        write(number);
        write(text);
        write(vector);
        write(object);
        Finish();
    }

private:
    Output<bool> to;
    std::optional<Value<bool>> flag;
    std::optional<Value<int>> whole;
    std::optional<Value<float>> number;
    std::optional<Value<std::string>> text;
    std::optional<Value<Vec3>> vector;
    std::optional<Value<Ref<Object>>> object;
};

/// Calls actions, as a button does.
class Call final : public TreeAction {
    REFLECT(Call, TreeAction);

protected:
    void OnStart() override {
        action.Fire();
        Finish();
    }

private:
    Event<> action;
};

/// Enters a state of the animator on or below the object, and unless told not to waits until it has played or is left.
class PlayAnimation final : public TreeAction {
    REFLECT(PlayAnimation, TreeAction);

protected:
    void OnStart() override {
        if (!m_animator) m_animator = Owner().GetComponentInChildren<Animator>();
        if (!m_animator->CrossFade(state, fade))
            throw Fault(fmt::format("the animator has no state named \"{}\"", state));
        if (!waits) Finish();
    }
    void OnExecute() override {
        if (m_animator->StateName() != state || m_animator->NormalizedTime() >= 1) Finish();
    }

private:
    std::string state;
    float fade = 0.08f;
    bool waits = true;

    Ref<Animator> m_animator;
};

/// Writes a parameter of the animator on or below the object; 1 sets a flag or a trigger.
class SetAnimator final : public TreeAction {
    REFLECT(SetAnimator, TreeAction);

protected:
    void OnStart() override {
        Owner().GetComponentInChildren<Animator>()->SetFloat(parameter, value.Get());
        Finish();
    }

private:
    std::string parameter;
    Value<float> value = 1;
};

REGISTER(WaitSeconds, seconds, spread);
REGISTER(WaitUntil, test);
REGISTER(SetParameter, to, flag, whole, number, text, vector, object);
REGISTER(Call, action);
REGISTER(PlayAnimation, state, fade, waits);
REGISTER(SetAnimator, parameter, value);

} // namespace
} // namespace engine
