#pragma once

#include <string_view>

/// The tags by which objects recognise one another in a contact or a search.
namespace game::Tags {

inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view map_object = "map_object";
inline constexpr std::string_view bullet = "bullet";
inline constexpr std::string_view monster = "monster";
inline constexpr std::string_view mainCamera = "MainCamera";

} // namespace game::Tags
