/*
 * Keeps one listener in the engine's state and passes each mark straight to it, before the caller
 * goes on.
 */
#include "app/Reached.h"

#include "engine/core/State.h"

namespace game::Reached {
namespace {

struct Hook {
    Listener listener;
};

} // namespace

void Listen(Listener listener) {
    engine::State<Hook>().listener = std::move(listener);
}

void Mark(Kind kind, std::string_view name) {
    if (const Listener& listener = engine::State<Hook>().listener) listener(kind, name);
}

} // namespace game::Reached
