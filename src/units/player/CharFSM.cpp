/*
 * Finds the unit of a state behaviour, once, and the touch stick, which may be missing.
 */
#include "units/player/CharFSM.h"

#include "engine/content/Register.h"
#include "engine/ui/widgets/Stick.h"

namespace game {

REGISTER(CharFSM);

UnitBase& CharFSM::Unit() {
    // The object must carry a UnitBase.
    if (!m_unit) m_unit = GetComponent<UnitBase>();
    return *m_unit;
}

Ref<Stick> CharFSM::Joystick() {
    return Stick::Current();
}

bool CharFSM::IsTouch() {
    const Ref<Stick> stick = Joystick();
    return stick && stick->IsTouch();
}

} // namespace game
