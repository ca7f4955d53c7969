#include "account/Hooks.h"

namespace game::AccountHooks {

Hooks& Get() {
    // Plain function pointers, filled before main: nothing here belongs to an engine.
    static Hooks hooks;
    return hooks;
}

} // namespace game::AccountHooks
