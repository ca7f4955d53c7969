#pragma once

namespace playtest {

/// From then on, a write of a store key that is neither a synced record's nor named as the device's alone is a fault,
/// which fails the script, as the unit tests fail on one (tests/support/StoredKeys.cpp): the screens that only
/// scenarios reach write keys too. For the game's own content only: the engine's test scenes keep keys of their own.
void HoldKeysToTheDeclaration();

} // namespace playtest
