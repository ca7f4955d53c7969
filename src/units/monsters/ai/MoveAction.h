#pragma once

#include "app/Prelude.h"
#include "engine/graph/nodes/AgentAction.h"

namespace game {

/// The base of the tree actions that move a monster. It keeps their time, and ends at once without a controller.
class MoveAction : public AgentAction {
    REFLECT(MoveAction, AgentAction);

public:
    /// Succeeds now.
    virtual void Exit() { Finish(); }

protected:
    /// How near counts as there, for the moves that have no setting for it.
    static constexpr float kNearEnough = 1;

    /// These two run only with a controller.
    virtual void Begin() {}
    virtual void Step() = 0;
    virtual bool SucceedsWithoutController() const { return false; }

    Vec3 Position() const { return Owner().Position(); }
    void Follow(Vec3 point, float stoppingDistance = kNearEnough);
    /// Succeeds on arrival, or stops and succeeds once `seconds` are over.
    void FinishOnArrivalOrAfter(float seconds = Math::kInfinity);

    /// Scaled seconds since it began, this frame's included.
    float elapsed = 0;

private:
    void OnStart() final;
    void OnExecute() final;
};

} // namespace game
