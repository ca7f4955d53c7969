#include "app/Tags.h"
#include "engine/graph/GraphCodecs.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "units/monsters/ai/MoveAction.h"

// The tree actions that take a monster to a random point. Only content names them.

namespace game {
namespace {

/// Level, and up to one unit long.
Vec3 RandomWay() {
    return Random::InsideUnitSphere().Normalized().WithY(0);
}

/// Walks to a point up to `_MoveArea` away, whatever is in between.
class ActionMonkeyMove : public MoveAction {
    REFLECT(ActionMonkeyMove, MoveAction);

protected:
    void Begin() override { m_targetPoint = Position() + RandomWay() * _MoveArea.Get(); }
    void Step() override {
        Follow(m_targetPoint);
        FinishOnArrivalOrAfter();
    }

    Value<float> _MoveArea;
    Vec3 m_targetPoint;
};

/// The same, in a direction whose first wall is at least `_MoveArea` away. It stays put if there is none.
class ActionAgentRandomMove : public ActionMonkeyMove {
    REFLECT(ActionAgentRandomMove, ActionMonkeyMove);

protected:
    void Begin() override {
        constexpr int kDegreesBetweenTries = 10;
        m_targetPoint = Position();
        const Vec3 first = RandomWay();
        for (int angle = 0; angle < 360; angle += kDegreesBetweenTries) {
            const Vec3 way = Quat::Euler(0, static_cast<float>(angle), 0) * first;
            if (DistanceToWall(way) < _MoveArea.Get()) continue;
            m_targetPoint += way * _MoveArea.Get();
            return;
        }
    }

private:
    /// 0 if there is none that way.
    float DistanceToWall(Vec3 way) const {
        for (const RayHit& hit : Physics::RaycastAll(Position(), way)) {
            if (hit.collider->HasTag(Tags::map_object)) return hit.distance;
        }
        return 0;
    }
};

class ActionRandomMove final : public ActionAgentRandomMove {
    REFLECT(ActionRandomMove, ActionAgentRandomMove);
};

/// Walks `_MoveArea` in a direction that is clear, for at most `_ExitTime`. Fails if it finds none.
class ActionAgentRandomMoveTime final : public MoveAction {
    REFLECT(ActionAgentRandomMoveTime, MoveAction);

protected:
    void Begin() override {
        constexpr int kTries = 150;
        for (int tried = 0; tried < kTries; ++tried) {
            const Vec3 way = Vec3{Random::Range(-1.0f, 1.0f), 0, Random::Range(-1.0f, 1.0f)}.Normalized();
            if (!IsClear(way)) continue;
            Follow(Position() + way * _MoveArea.Get());
            return;
        }
        Controller()->Stop();
        Finish(false);
    }
    void Step() override { FinishOnArrivalOrAfter(_ExitTime.Get()); }

private:
    /// Its own kind does not count as the end of a way.
    bool IsClear(Vec3 way) const {
        // Shots in flight are not in the way. Among many of them, every try would fail.
        const auto hit = Physics::Raycast(Position(), way, {.layers = ~Layers::Mask({"PlayerShot", "MonsterShot"})});
        return hit && hit->collider->Name() != Owner().Name() && hit->distance > _MoveArea.Get();
    }

    Value<float> _MoveArea, _ExitTime;
};

REGISTER(ActionMonkeyMove, _MoveArea);
REGISTER(ActionAgentRandomMove);
REGISTER(ActionRandomMove);
REGISTER(ActionAgentRandomMoveTime, _MoveArea, _ExitTime);

} // namespace
} // namespace game
