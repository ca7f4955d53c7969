/*
 * Keeps the events in the engine's state, so that senders and listeners meet on one object.
 */
#include "units/UnitEvents.h"

namespace game {

UnitEvents& UnitEvents::Get() {
    return State<UnitEvents>();
}

} // namespace game
