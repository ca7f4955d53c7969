#pragma once

#include "engine/graph/StateMachine.h"
#include "units/UnitBase.h"

namespace engine {
class Stick;
}

namespace game {

/// The base of the state behaviours of players and monsters.
class CharFSM : public StateBehaviour {
    REFLECT(CharFSM, StateBehaviour);

protected:
    /// The unit of the machine's object.
    UnitBase& Unit();
    Ref<Animator> GetAnimator() { return Unit().GetAnimator(); }
    Ref<NavAgent> GetNavAgent() { return Unit().Agent(); }
    /// May be empty.
    static Ref<Stick> Joystick();
    /// False without a stick.
    static bool IsTouch();

private:
    Ref<UnitBase> m_unit;
};

} // namespace game
