#pragma once

#include <functional>
#include <string_view>

/// Lets a tool hear what play sets off: the quest triggers fired, the sounds played and the analytics events sent, so
/// that it can find what play never reaches. The shipped game sets no listener, and then telling does nothing.
namespace game::Reached {

enum class Kind { QuestTrigger, Sound, Analytics };

/// Called on the main thread, for every time a name comes.
using Listener = std::function<void(Kind kind, std::string_view name)>;

/// Takes the place of the listener before; it is dropped with the engine.
void Listen(Listener listener);
void Mark(Kind kind, std::string_view name);

} // namespace game::Reached
