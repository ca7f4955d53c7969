#include "engine/graph/nodes/AgentAction.h"

#include "engine/core/Time.h"
#include "engine/graph/GraphCodecs.h"

namespace engine {
namespace {

/// Walks to a point, or after an object, until it is there.
class AgentFollow final : public AgentAction {
    REFLECT(AgentFollow, AgentAction);

protected:
    void OnExecute() override {
        // Given anew in each frame, since the target and the speed may be parameters that change.
        if (const Parameter* bound = target.Bound(); const auto object = bound ? bound->Get<Ref<Object>>() : nullptr) {
            Controller()->Follow(object, _Speed.Get(), stoppingDistance.Get());
        } else {
            Controller()->Follow(target.Get(), _Speed.Get(), stoppingDistance.Get());
        }
        if (Controller()->IsDone()) Finish();
    }
    void OnEnd() override { Controller()->Stop(); }

private:
    Value<Vec3> target;
    Value<float> stoppingDistance;
};

/// Stands and turns until it faces a point or an object.
class AgentTurn final : public AgentAction {
    REFLECT(AgentTurn, AgentAction);

protected:
    void OnStart() override { Controller()->LookAt(target.Get(), degreesPerSecond.Get()); }
    void OnExecute() override {
        if (Controller()->IsDone()) Finish();
    }

private:
    Value<Vec3> target;
    Value<float> degreesPerSecond = 540;
};

/// Moves along a direction, facing it, and never finishes.
class AgentSteer final : public AgentAction {
    REFLECT(AgentSteer, AgentAction);

protected:
    void OnExecute() override {
        const Vec3 way = direction.Get();
        Controller()->Agent().Move(way * (_Speed.Get() * Time::Delta()));
        Owner().LookAt(Owner().Position() + way);
    }

private:
    Value<Vec3> direction;
};

class AgentStop final : public AgentAction {
    REFLECT(AgentStop, AgentAction);

protected:
    void OnStart() override {
        Controller()->Stop();
        Finish();
    }
};

REGISTER(AgentFollow, target, stoppingDistance);
REGISTER(AgentTurn, target, degreesPerSecond);
REGISTER(AgentSteer, direction);
REGISTER(AgentStop);

} // namespace

REGISTER(AgentAction, _Speed);

} // namespace engine
