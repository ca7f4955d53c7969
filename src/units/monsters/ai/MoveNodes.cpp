/*
 * Moves a monster by giving orders to its controller: to follow a target, walk to or away from a
 * point, turn on the spot, take cover or approach in a zigzag. An action mostly gives its order in
 * Begin and then watches in Step for arrival or for its time to run out. Both run only with a
 * controller, so they use it unchecked. Settings are read through Get at the moment of use, while
 * points worked out in Begin stay fixed.
 */
#include "engine/graph/GraphCodecs.h"
#include "engine/nav/NavObstacle.h"
#include "units/monsters/Arena.h"
#include "units/monsters/ai/MoveAction.h"

// The tree actions that move a monster in relation to a target. Only content names them.

namespace game {
namespace {

/// Follows `_Target`. Only every half second does it look whether it is within `_StopDistance`.
class ActionFollow final : public MoveAction {
    REFLECT(ActionFollow, MoveAction);

protected:
    void Begin() override { Controller()->Follow(_Target.Get(), _Speed.Get(), _StopDistance.Get()); }
    void Step() override {
        constexpr float kSecondsBetweenLooks = 0.5f;
        // The controller stops right on the limit, which rounding may put on either side.
        constexpr float kSlack = 0.1f;
        if (elapsed < kSecondsBetweenLooks) return;
        // Restarts the count, so here `elapsed` is the time since the last look, not since the
        // action began.
        elapsed = 0;
        const Ref<Object> target = _Target.Get();
        // With a `_StopDistance` of 2, a gap of 2.05 counts as arrived, while 2.2 gives the order
        // again with freshly read settings.
        if (target && Vec3::Distance(Position(), target->Position()) > _StopDistance.Get() + kSlack) {
            Begin();
            return;
        }
        // Reached on arrival and also when the target is gone; the latter ends the action as a
        // failure.
        Controller()->Stop();
        Finish(static_cast<bool>(target));
    }

private:
    Value<Ref<Object>> _Target;
    Value<float> _StopDistance;
};

/// Walks to a point, for at most `_ExitTime`.
class ActionMove : public MoveAction {
    REFLECT(ActionMove, MoveAction);

protected:
    void Begin() override { Follow(_TargetPosition.Get()); }
    void Step() override { FinishOnArrivalOrAfter(_ExitTime.Get()); }

    Value<Vec3> _TargetPosition;
    Value<float> _ExitTime;
};

/// Walks `_Distance` away from a point.
class ActionMoveBack final : public ActionMove {
    REFLECT(ActionMoveBack, ActionMove);

protected:
    void Begin() override {
        // Dropping the height keeps the walk level, and a point above or below shortens it: for
        // one 3 to the side and 4 up, `toward` is 0.6 long, so a `_Distance` of 10 gives 6.
        const Vec3 toward = (_TargetPosition.Get() - Position()).Normalized().WithY(0);
        Follow(Position() - toward * _Distance.Get());
    }

private:
    Value<float> _Distance;
};

/// Walks after an object, for at most `_ExitTime`.
class AgentMoveToTransformTimeExit final : public MoveAction {
    REFLECT(AgentMoveToTransformTimeExit, MoveAction);

protected:
    void Begin() override { Controller()->Follow(_TargetTransform.Get(), _Speed.Get(), _StoppingDistance.Get()); }
    void Step() override { FinishOnArrivalOrAfter(_ExitTime.Get()); }

private:
    Value<Ref<Object>> _TargetTransform;
    Value<float> _StoppingDistance, _ExitTime;
};

/// Stands for `_Seconds`, turning toward an object.
class ActionWaitLookAtTarget final : public MoveAction {
    REFLECT(ActionWaitLookAtTarget, MoveAction);

protected:
    void Step() override {
        // Turns before looking at the time, so even with `_Seconds` at 0 there is one turn.
        Controller()->LookAt(_TargetTransform.Get(), _AngularSpeed.Get());
        if (elapsed >= _Seconds.Get()) Finish();
    }

private:
    Value<Ref<Object>> _TargetTransform;
    Value<float> _AngularSpeed = 240, _Seconds = 0.2f;
};

/// Walks to the side of the zone's nearest obstacle that is away from the target.
class BtreeMoveObstacle final : public MoveAction {
    REFLECT(BtreeMoveObstacle, MoveAction);

protected:
    void Begin() override {
        constexpr float kBehind = 15;
        const std::vector<Ref<NavObstacle>> obstacles = ObstaclesOfZone();
        const Ref<Object> target = _TargetTransform.Get();
        // No order is given here, so Step ends the action once the controller is done, or after
        // `kLongest` at the latest.
        if (obstacles.empty() || !target) return;
        const auto distance = [this](Ref<NavObstacle> each) { return Vec3::Distance(Position(), each->Position()); };
        // Nearest to the monster, not to the target.
        const Vec3 cover = std::ranges::min(obstacles, {}, distance)->Position();
        // With the target at the origin and the obstacle at (10, 0, 0), the point is (25, 0, 0),
        // which puts the obstacle between the two.
        Follow(cover + (cover - target->Position()).Normalized() * kBehind, _StopDistance.Get());
    }
    void Step() override {
        constexpr float kLongest = 3;
        if (Controller()->IsDone() || elapsed > kLongest) Finish();
    }

private:
    static std::vector<Ref<NavObstacle>> ObstaclesOfZone() { return Arena::Get().Obstacles(); }

    Value<Ref<Object>> _TargetTransform;
    Value<float> _StopDistance;
};

/// Closes in on `_Target` by two legs, one to each side, with a pause after each.
class BtreeZMove final : public MoveAction {
    REFLECT(BtreeZMove, MoveAction);

protected:
    bool SucceedsWithoutController() const override { return true; }

    void Begin() override {
        if (!_Target.Get()) {
            Finish(false);
            return;
        }
        const Vec3 way = _Target.Get()->Position() - Position();
        const float side = Random::Range(0, 10) < 5 ? kSwing : -kSwing;
        // At right angles to the way, `kSwing` long however far the target is. From the origin to
        // a target at (0, 0, 30), the corners are at z = 10 and z = 20, one at x = 30 and the
        // other at x = -30.
        const Vec3 aside = Vec3::Cross(way, Vec3::Up).Normalized() * side;
        // Both corners come from where the target is now; it is not followed if it moves later.
        target2 = Position() + way * 2 / 3 - aside;
        state = Leg::First;
        Follow(Position() + way / 3 + aside, kNearCorner);
    }

    void Step() override {
        // `elapsed` is not reset between legs, so this one limit covers all legs and pauses
        // together, and running out of time still counts as success.
        if (elapsed >= kLongest) {
            Exit();
            return;
        }
        switch (state) {
            case Leg::First: PauseOnArrival(Leg::FirstPause); break;
            case Leg::FirstPause: GoOnAfterPause(Leg::Second); break;
            case Leg::Second: PauseOnArrival(Leg::SecondPause); break;
            case Leg::SecondPause: GoOnAfterPause(Leg::Last); break;
            // Needs no limit of its own, since the one above is tested first in each step.
            case Leg::Last: FinishOnArrivalOrAfter(); break;
        }
    }

private:
    enum class Leg { First, FirstPause, Second, SecondPause, Last };

    static constexpr float kSwing = 30, kNearCorner = 3;
    static constexpr float kPause = 0.5f, kLongest = 4;

    void PauseOnArrival(Leg pause) {
        if (!Controller()->IsDone()) return;
        state = pause;
        // Kept as a moment on the running clock: an arrival at 1.2 seconds ends the pause at 1.7.
        m_pauseEnds = elapsed + kPause;
    }
    void GoOnAfterPause(Leg next) {
        if (elapsed < m_pauseEnds) return;
        state = next;
        // Serves both pauses, so the last leg is sent to the same point as the second.
        Follow(target2, kNearCorner);
    }

    Value<Ref<Object>> _Target;
    Vec3 target2;
    Leg state = Leg::First;
    float m_pauseEnds = 0;
};

REGISTER(ActionFollow, _Target, _StopDistance);
REGISTER(ActionMove, _TargetPosition, _ExitTime);
// Lists only what the class adds; `_TargetPosition` and `_ExitTime` are registered with
// ActionMove.
REGISTER(ActionMoveBack, _Distance);
REGISTER(AgentMoveToTransformTimeExit, _TargetTransform, _StoppingDistance, _ExitTime);
REGISTER(ActionWaitLookAtTarget, _TargetTransform, _AngularSpeed, _Seconds);
REGISTER(BtreeMoveObstacle, _TargetTransform, _StopDistance);
REGISTER(BtreeZMove, _Target);

} // namespace
} // namespace game
