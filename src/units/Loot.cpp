/*
 * Keeps a pointer to the current Loot, at first a base object that drops nothing.
 */
#include "units/Loot.h"

namespace game {
namespace {

Loot*& Slot() {
    static Loot none;
    static Loot* loot = &none;
    return loot;
}

} // namespace

Loot& Loot::Get() {
    return *Slot();
}

void Loot::Set(Loot& loot) {
    Slot() = &loot;
}

} // namespace game
