/*
 * Listens to the store's written keys and reports a fault for one that is not declared.
 */
#include "playtest/DeclaredKeys.h"

#include "engine/core/Fault.h"
#include "engine/store/Store.h"
#include "online/SyncedRecords.h"

namespace playtest {

void HoldKeysToTheDeclaration() {
    // The driver calls this at each start of the game; the static's initializer runs once, so one
    // listener is added.
    [[maybe_unused]] static const bool kHolding = [] {
        engine::Store::Written().Add([](std::string_view key) {
            if (game::SyncedKeyOf(key) || game::DeviceOnlyReason(key)) return;
            engine::Faults::Report(
                fmt::format("The store key {} is neither a synced record's (online/SyncedRecords.cpp) nor named as the "
                            "device's alone.",
                            key));
        });
        return true;
    }();
}

} // namespace playtest
