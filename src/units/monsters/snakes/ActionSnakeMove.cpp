#include "engine/content/Register.h"
#include "engine/graph/GraphCodecs.h"
#include "units/UnitBase.h"
#include "units/monsters/ai/MoveAction.h"

namespace game {

/// Weaves toward a target, less widely as it comes near.
class ActionSnakeMove final : public MoveAction {
    REFLECT(ActionSnakeMove, MoveAction);

protected:
    void Begin() override { elapsedTurn = kHalfWeave * static_cast<float>(Random::Range(0, 2)); }
    void Step() override;

private:
    /// Out to one side and back, in the units of `elapsedTurn`.
    static constexpr float kHalfWeave = 2;
    static constexpr float kLookAhead = 100;

    Value<Ref<Object>> _TargetTransform;
    Value<float> _StoppingDistance;
    /// How fast it weaves, how many degrees to either side, and from what distance on it does so in full.
    Value<float> _CurveFactor = 1.0f, _RotateValue = 60.0f, _MaxDistanceAngle = 50.0f;
    Curve rotMoveCurve = Curve::Linear(0, 1);
    float elapsedTurn = 0;
};

REGISTER(ActionSnakeMove, _TargetTransform, _StoppingDistance, _CurveFactor, _RotateValue, _MaxDistanceAngle,
         rotMoveCurve);

void ActionSnakeMove::Step() {
    const Ref<Object> target = _TargetTransform.Get();
    if (!target) {
        Finish(false);
        return;
    }
    elapsedTurn += Time::Delta() * _CurveFactor.Get();
    const Vec3 way = target->Position() - Position();
    const float width = Math::InverseLerp(0, _MaxDistanceAngle.Get(), way.Length());
    const float side = Math::PingPong(elapsedTurn + 1, kHalfWeave) < 1 ? -1 : 1;
    const Vec3 straight = way.Normalized();
    const Vec3 widest = Turned(straight, width * side * _RotateValue.Get());
    Owner().LookAt(Position() + Vec3::Lerp(straight, widest, rotMoveCurve.Evaluate(Math::PingPong(elapsedTurn, 1))));

    Follow(Position() + Owner().Forward() * kLookAhead, _StoppingDistance.Get());
    if (way.Length() <= _StoppingDistance.Get()) Finish();
}

} // namespace game
