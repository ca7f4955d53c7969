#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/Area.h"

namespace engine {

/// The built-in white pictures that glows, shadows, decals, particles and lines are made of. Those that point, point
/// up the screen, or forward when they lie on the ground.
enum class Figure {
    Square,
    Glow,
    Disc,
    Blob,
    Ring,
    Star,
    Burst,
    Spark,
    Puff,
    Beam,
    Flame,
    Plus,
    Heart,
    Arrow,
    Grass,
    Slash,
    Count
};

inline std::span<const std::string_view> EnumNames(Figure) {
    static constexpr std::array<std::string_view, 16> kNames{"square", "glow",  "disc",  "blob", "ring",  "star",
                                                             "burst",  "spark", "puff",  "beam", "flame", "plus",
                                                             "heart",  "arrow", "grass", "slash"};
    return kNames;
}

/// The one square texture that holds every figure.
namespace FigureSheet {

inline constexpr int kColumns = 4, kCellPixels = 128, kPixels = kColumns * kCellPixels;

/// In texture coordinates.
Area Cell(Figure figure);
/// How much of each pixel is covered, row by row from the bottom.
std::vector<uint8_t> Rasterize();

} // namespace FigureSheet
} // namespace engine
