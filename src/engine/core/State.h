#pragma once

#include <type_traits>

namespace engine {

/// Marks a state as belonging to the player's profile: `DropProfileStates` forgets it.
struct ProfileState {};

namespace detail {

template <class T>
inline void* stateSlot = nullptr;

void AdoptState(void*& slot, void* state, void (*destroy)(void*), bool ofProfile);
/// Frees the dropped states, which code further up the stack may still have been using when they were dropped.
void FreeDroppedStates();
void DestroyStates();

template <class T>
[[gnu::noinline]] void CreateState() {
    AdoptState(
        stateSlot<T>, new T(), [](void* state) { delete static_cast<T*>(state); }, std::is_base_of_v<ProfileState, T>);
}

} // namespace detail

/// The one T of this engine, in place of mutable statics: made on first use, destroyed with the engine after every
/// object, the youngest state first. Costs one load. Never hold the reference across a task's wait.
template <class T>
T& State() {
    if (!detail::stateSlot<T>) [[unlikely]]
        detail::CreateState<T>();
    return *static_cast<T*>(detail::stateSlot<T>);
}

/// Forgets every state derived from `ProfileState`; the next use makes it anew.
void DropProfileStates();

} // namespace engine
