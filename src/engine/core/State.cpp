#include "engine/core/State.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {

struct Held {
    void** slot;
    void* state;
    void (*destroy)(void*);
    bool ofProfile;
};

// The owner of all states cannot itself be one. Both lists are empty while no engine exists.
std::vector<Held> g_live;
std::vector<Held> g_dropped;

} // namespace

void detail::AdoptState(void*& slot, void* state, void (*destroy)(void*), bool ofProfile) {
    Engine::Current(); // stops with a clear message if there is none to own the state
    slot = state;
    g_live.push_back({&slot, state, destroy, ofProfile});
}

void detail::FreeDroppedStates() {
    for (const Held& held : std::exchange(g_dropped, {})) held.destroy(held.state);
}

void detail::DestroyStates() {
    FreeDroppedStates();
    while (!g_live.empty()) {
        const Held held = g_live.back();
        g_live.pop_back();
        held.destroy(held.state);
        *held.slot = nullptr;
    }
}

void DropProfileStates() {
    std::erase_if(g_live, [](const Held& held) {
        if (!held.ofProfile) return false;
        *held.slot = nullptr;
        g_dropped.push_back(held);
        return true;
    });
}

} // namespace engine
