#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"

/// Lets content call a free function by `Name(argument)`. `check(argument, loader)` runs at load, to fail a bad one.
#define REGISTER_COMMAND(Name, run, check)                                         \
    [[maybe_unused]] static const bool ENGINE_JOIN(kCommandRegistered, __LINE__) = \
        ::engine::RegisterCommand(#Name, run, check)

namespace engine {

class Loader;

/// A call that content asked for. It is given the argument to use where content wrote none, and does nothing once its
/// target is destroyed.
using BoundAction = std::function<void(std::string_view argument)>;

/// Binds calls written as "Hide; SelectTab(2); banner.Play; SceneLobby.EventTab(0)". A call goes to the nearest
/// component at or above the loader's owner that has the action, or else to the command of that name. Before a dot
/// stands an object's name or a component's class. `SetActive(true)` works on any object.
std::vector<BoundAction> BindActions(std::string_view text, Loader& loader);

bool RegisterCommand(std::string_view name, void (*run)(std::string_view argument),
                     void (*check)(std::string_view argument, Loader& loader));

/// The text form in which an event's first argument reaches an action.
inline std::string ActionArgument() {
    return {};
}
template <class First, class... Rest>
std::string ActionArgument(const First& first, const Rest&...) {
    if constexpr (std::is_same_v<First, bool>) {
        return first ? "true" : "false";
    } else if constexpr (std::is_arithmetic_v<First>) {
        return std::to_string(first);
    } else if constexpr (std::is_convertible_v<First, std::string_view>) {
        return std::string(first);
    } else {
        return {};
    }
}

} // namespace engine
