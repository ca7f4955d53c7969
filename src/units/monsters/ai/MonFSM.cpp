#include "units/monsters/ai/MonFSM.h"

#include "engine/graph/GraphCodecs.h"
#include "engine/nav/NavAgent.h"

namespace game {

REGISTER(MonFSM);

namespace {

/// For a state in which the monster goes after the player: it takes the player as it begins, and gives the monster a
/// second update in each frame, so that its steps sound and it shakes off hits twice as fast.
class MonFSM_Follow final : public MonFSM {
    REFLECT(MonFSM_Follow, MonFSM);

protected:
    void OnStateBegin() override { m_target = MonsterBase::Target(); }
    void OnStateUpdate() override { Mon().OnUpdate(); }

private:
    Ref<Object> m_target;
};

/// Slides the monster away from a hit for `timeScale` seconds, a step in each frame.
class MonFSM_KnockBack final : public MonFSM {
    REFLECT(MonFSM_KnockBack, MonFSM);

protected:
    void OnStateBegin() override {
        if (timeScale.Get() == 0 || Mon().Weight() == 0) {
            Transition(exitState);
            return;
        }
        m_elapsed = 0;
        m_power = Mon().KnockBackStep(hitPower.Get());
    }
    void OnStateUpdate() override {
        m_elapsed += Time::Delta() / timeScale.Get();
        if (m_elapsed < 1 && Time::Scale() != 0) Mon().Push(hitDirection.Get() * curve.Evaluate(m_elapsed) * m_power);
    }
    void OnStateLateUpdate() override {
        if (m_elapsed >= 1) Transition(exitState);
    }

private:
    Value<Vec3> hitDirection;
    Value<float> hitPower, timeScale;
    /// Over the state's length, from 0 to 1.
    Curve curve;
    StateLink exitState;
    float m_elapsed = 0, m_power = 0;
};

/// Publishes the player to the graphs as its state begins.
class MonFSM_SetTarget final : public CharFSM {
    REFLECT(MonFSM_SetTarget, CharFSM);

protected:
    void OnStateBegin() override {
        const Ref<Object> player = MonsterBase::Target();
        if (!player) return;
        outGo.Set(player);
        GetParameters().Set(fsmParamKey, player);
        GetParameters().Set(bTreeParamKey, player);
    }

private:
    Output<Ref<Object>> outGo;
    std::string fsmParamKey = "Target", bTreeParamKey = "Target";
};

REGISTER(MonFSM_Follow);
REGISTER(MonFSM_KnockBack, hitDirection, hitPower, timeScale, curve, exitState);
REGISTER(MonFSM_SetTarget, outGo, fsmParamKey, bTreeParamKey);

} // namespace
} // namespace game
