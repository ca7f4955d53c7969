#include "units/monsters/MonsterBase.h"

#include "engine/content/Register.h"
#include "engine/graph/GraphCodecs.h"
#include "engine/graph/nodes/AgentAction.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/Navigation.h"

namespace game {

/// Has its monster vanish for a while and come back near the target; without one, where it was.
class VanishMove : public AgentAction {
    REFLECT(VanishMove, AgentAction);

protected:
    virtual void Relocate(NavAgent& agent, Vec3 target) = 0;

    Value<float> _Area;

private:
    void OnStart() final {
        GetComponent<MonsterBase>()->OnMoveBegin();
        m_elapsed = 0;
        m_moveTime = Random::Range(_MoveTimeMin.Get(), _MoveTimeMax.Get());
    }

    void OnExecute() final {
        m_elapsed += Time::Delta();
        if (m_elapsed < m_moveTime) return;
        const Ref<Object> target = _Target.Get();
        if (target) Relocate(Controller()->Agent(), target->Position());
        Finish(static_cast<bool>(target));
        GetComponent<MonsterBase>()->OnMoveExit();
    }

    Value<Ref<Object>> _Target;
    Value<float> _MoveTimeMin = 2, _MoveTimeMax = 4;

    float m_elapsed = 0, m_moveTime = 0;
};

/// Comes back about `_Area` from the target, with nothing between them, if it finds such a spot.
class ActionCrocodileMove final : public VanishMove {
    REFLECT(ActionCrocodileMove, VanishMove);

protected:
    void Relocate(NavAgent& agent, Vec3 target) override {
        constexpr int kTries = 100;
        constexpr float kLeastShare = 0.9f;
        for (int i = 0; i < kTries; ++i) {
            const bool isOnMesh = agent.Warp(target + (Random::InsideUnitSphere() * _Area.Get()).WithY(0));
            const bool isFarEnough = Vec3::Distance(agent.Position(), target) >= kLeastShare * _Area.Get();
            if (isOnMesh && isFarEnough && !Navigation::Trace(agent.Position(), target)) return;
        }
    }
};

/// Comes back within `_Area` of the target, but never on it, and faces it.
class ActionAngryGhostMove final : public VanishMove {
    REFLECT(ActionAngryGhostMove, VanishMove);

protected:
    void Relocate(NavAgent& agent, Vec3 target) override {
        constexpr float kLeastGap = 5;
        const auto widened = [](float offset) { return offset + (offset > 0 ? kLeastGap : -kLeastGap); };
        const Vec3 drawn = Random::InsideUnitSphere() * _Area.Get();
        agent.Warp(target + Vec3{widened(drawn.x), 0, widened(drawn.z)});
        Owner().LookAt(target);
    }
};

/// Waits, and keeps turning to the target.
class ActionCrocodileWait final : public AgentAction {
    REFLECT(ActionCrocodileWait, AgentAction);

protected:
    void OnStart() override { m_elapsed = 0; }

    void OnExecute() override {
        m_elapsed += Time::Delta();
        if (Controller()) Controller()->LookAt(_Target.Get(), _AngularSpeed.Get());
        if (m_elapsed > _WaitTime.Get()) Finish();
    }

private:
    Value<Ref<Object>> _Target;
    Value<float> _WaitTime, _AngularSpeed = 360;

    float m_elapsed = 0;
};

REGISTER(VanishMove, _Target, _Area, _MoveTimeMin, _MoveTimeMax);
REGISTER(ActionCrocodileMove);
REGISTER(ActionAngryGhostMove);
REGISTER(ActionCrocodileWait, _Target, _WaitTime, _AngularSpeed);

} // namespace game
