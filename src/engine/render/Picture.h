#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

/// Opaque pixels in memory, row by row from the top.
struct Picture {
    /// Red, green, blue, and one unused.
    static constexpr int kPixelBytes = 4;

    Picture(int pixelsAcross, int pixelsDown);
    /// From a file of any kind that the game reads; throws a `Fault` if it cannot be read.
    static Picture Load(const std::filesystem::path& file);

    Color At(int x, int y) const;
    /// Copies all of `other`, which must fit, with its top left corner there.
    void Paste(const Picture& other, int x, int y);
    /// Throws a `Fault` if the file cannot be written whole, and then leaves none.
    void SavePng(const std::filesystem::path& file) const;
    /// Smaller, for pictures that are looked at rather than compared.
    void SaveJpg(const std::filesystem::path& file) const;

    int width, height;
    std::vector<uint8_t> bytes;
};

} // namespace engine
