#include "app/Tags.h"
#include "engine/graph/GraphCodecs.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "stage/CameraManger.h"
#include "units/monsters/ai/MoveAction.h"
#include "units/monsters/bosses/MonsterTurtle.h"

// The tree actions by which a monster charges or leaps. Only content names them.

namespace game {
namespace {

constexpr int kWallLayer = 18;

bool IsNearMesh(Vec3 point) {
    return Navigation::NearestPoint(point, 1).has_value();
}

/// A move whose speed follows a curve over its seconds. A `_TimeLimit` of 0 is none.
class RushAction : public MoveAction {
    REFLECT(RushAction, MoveAction);

protected:
    bool IsTimeUp() const { return _TimeLimit.Get() > 0 && elapsed >= _TimeLimit.Get(); }
    float Speed() const { return _SpeedCurve.Evaluate(elapsed) * _Speed.Get(); }

    /// The player and the map's objects along `way`, nearest first.
    std::vector<RayHit> HitsAlong(Vec3 way) const {
        std::vector<RayHit> hits = Physics::RaycastAll(Position() + Vec3::Up, way);
        std::erase_if(hits, [](const RayHit& hit) {
            return !hit.collider->HasTag(Tags::Player) && !hit.collider->HasTag(Tags::map_object);
        });
        return hits;
    }

private:
    Value<float> _TimeLimit;
    Value<Curve> _SpeedCurve = Curve::Constant(1);
};

/// Charges along `_Direction` up to the first thing in the way.
class BtreeRush final : public RushAction {
    REFLECT(BtreeRush, RushAction);

public:
    void Exit() override {
        Finish();
        if (_Shake.Get()) CameraManger::Shake(1);
    }

protected:
    void Begin() override { dir = _Direction.Get(); }
    void Step() override {
        constexpr float kLookAhead = 10;
        const std::vector<RayHit> hits = HitsAlong(dir);
        if (IsTimeUp() || hits.empty() || hits.front().distance <= _StoppingDistance.Get()) {
            Exit();
            return;
        }
        Controller()->Follow(hits.front().point, Speed(), _StoppingDistance.Get());
        if (!IsNearMesh(Position() + dir * kLookAhead)) Exit();
    }

private:
    Value<Vec3> _Direction;
    Value<float> _StoppingDistance;
    Value<bool> _Shake;
    Vec3 dir;
};

/// Dashes toward the point `_RushDistance` ahead, until its time is up.
class BtreeRush_2 final : public RushAction {
    REFLECT(BtreeRush_2, RushAction);

protected:
    void Begin() override { target = Position() + Owner().Forward() * _RushDistance.Get(); }
    void Step() override {
        if (!IsTimeUp()) Controller()->Follow(target, Speed(), 0);
        if (IsTimeUp() || !IsNearMesh(Position())) Exit();
    }

private:
    Value<float> _RushDistance;
    Vec3 target;
};

/// Makes `_Count` rushes, each aimed at the player and ending at the wall behind them.
class CountedRush : public RushAction {
    REFLECT(CountedRush, RushAction);

protected:
    bool SucceedsWithoutController() const override { return true; }

    /// As a rush begins, in every frame of it, and as it ends. `number` counts from 1.
    virtual void OnAimed(Vec3 player) {}
    virtual bool IsWaiting() { return false; }
    virtual void OnRushEnded(int number) {}

    void Begin() final {
        nCount = _Count.Get();
        SetTarget();
    }

    void Step() final {
        if (nCount < 0) {
            Exit();
        } else if (IsWaiting()) {
            return;
        } else if (IsTimeUp() || Vec3::Distance(Position(), vTarget) <= _StoppingDistance.Get()) {
            OnRushEnded(_Count.Get() - nCount);
            SetTarget();
        } else {
            Owner().SetPosition(Position() + dir * Time::Delta() * Speed());
        }
    }

private:
    void SetTarget() {
        const Ref<Object> player = MonsterBase::Target();
        nCount = player ? nCount - 1 : -1;
        if (nCount < 0) return;

        elapsed = 0;
        dir = (player->Position() - Position()).Normalized();
        const std::vector<RayHit> hits = HitsAlong(dir);
        const auto wall = std::ranges::find(hits, kWallLayer, [](const RayHit& hit) { return hit.collider->Layer(); });
        if (wall != hits.end()) vTarget = wall->point.WithY(0);
        OnAimed(player->Position());
    }

    Value<int> _Count;
    Value<float> _StoppingDistance;
    /// The rushes to come after this one.
    int nCount = 0;
    Vec3 dir, vTarget;
};

/// The turtle's rushes. With `_Shake` it is told of each wall it hits.
class BtreeRushCount final : public CountedRush {
    REFLECT(BtreeRushCount, CountedRush);

protected:
    void OnRushEnded(int number) override {
        const Ref<MonsterTurtle> turtle = GetComponent<MonsterTurtle>();
        if (turtle && _Shake.Get()) turtle->CollisionWall(number);
    }

private:
    Value<bool> _Shake;
};

/// Before each rush it faces its way and shows `_ActiveObject` for `_Wait` seconds, which count toward the time limit.
class BtreeRushFish final : public CountedRush {
    REFLECT(BtreeRushFish, CountedRush);

protected:
    void OnAimed(Vec3 player) override {
        Warn(true);
        Owner().LookAt(player);
    }
    bool IsWaiting() override {
        const bool waiting = elapsed < _Wait.Get();
        if (!waiting) Warn(false);
        return waiting;
    }
    void OnEnd() override { Warn(false); }

private:
    void Warn(bool shown) const {
        if (const Ref<Object> warning = _ActiveObject.Get()) warning->SetActive(shown);
    }

    Value<float> _Wait;
    Value<Ref<Object>> _ActiveObject;
};

/// Leaps `_RushDistance` ahead in `_TimeLimit` seconds. Each curve scales the progress of its half; the descent's only
/// runs to 0.9, so its curve has to end above 1.1 for the leap to land.
class BtreeRushJump final : public MoveAction {
    REFLECT(BtreeRushJump, MoveAction);

protected:
    void Begin() override {
        const Vec3 way = Owner().Forward() * _RushDistance.Get();
        start = Position();
        target1 = start + way * kPeak + Vec3::Up * _JumpHight.Get();
        target2 = start + way;
        if (_TimeLimit.Get() <= 0) Exit();
    }
    void Step() override {
        const float share = elapsed / _TimeLimit.Get();
        const bool rising = share < kPeak;
        const float u = 2 * (rising ? share : share - kPeak);
        Owner().SetPosition(rising ? Vec3::Lerp(start, target1, u * _curveUp.Evaluate(u))
                                   : Vec3::Lerp(target1, target2, u * _curveDown.Evaluate(u)));
        if (share >= 1) Exit();
    }

private:
    /// The share of the way, and of the time, that it rises for.
    static constexpr float kPeak = 0.55f;

    Value<float> _TimeLimit, _RushDistance, _JumpHight;
    Value<Curve> _curveUp, _curveDown;
    Vec3 start, target1, target2;
};

REGISTER(RushAction, _TimeLimit, _SpeedCurve);
REGISTER(BtreeRush, _Direction, _StoppingDistance, _Shake);
REGISTER(BtreeRush_2, _RushDistance);
REGISTER(CountedRush, _Count, _StoppingDistance);
REGISTER(BtreeRushCount, _Shake);
REGISTER(BtreeRushFish, _Wait, _ActiveObject);
REGISTER(BtreeRushJump, _TimeLimit, _RushDistance, _JumpHight, _curveUp, _curveDown);

} // namespace
} // namespace game
