/*
 * Keeps a pointer to the current arena, which starts at a blank one, so `Get` works before any
 * `Set`.
 */
#include "units/monsters/Arena.h"

namespace game {
namespace {

Arena*& Slot() {
    static Arena none;
    static Arena* arena = &none;
    return arena;
}

} // namespace

Arena& Arena::Get() {
    return *Slot();
}

// Stores the address alone; the caller keeps ownership.
void Arena::Set(Arena& arena) {
    Slot() = &arena;
}

} // namespace game
