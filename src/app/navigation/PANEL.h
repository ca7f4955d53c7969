#pragma once

#include <array>
#include <string_view>

namespace game {

/// The lobby's full-screen pages. `ENHANCE` is a page of the talent panel, and `TOTAL` stands for none.
enum class PANEL {
    MAIN,
    WORLDMAP,
    INVENTORY,
    CHARACTER_INFO01,
    COMPOSITION,
    DISASSEMBLE,
    TALENT,
    SETTING,
    SHOP,
    QUEST,
    MAIL,
    CHAPTER,
    STAGE,
    BATTLEPASS,
    DRON,
    DRON_CHANGE,
    ENHANCE,
    TOTAL
};

constexpr auto EnumNames(PANEL) {
    return std::to_array<std::string_view>({"MAIN", "WORLDMAP", "INVENTORY", "CHARACTER_INFO01", "COMPOSITION",
                                            "DISASSEMBLE", "TALENT", "SETTING", "SHOP", "QUEST", "MAIL", "CHAPTER",
                                            "STAGE", "BATTLEPASS", "DRON", "DRON_CHANGE", "ENHANCE"});
}

} // namespace game
