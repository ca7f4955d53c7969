#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// Pixels in memory: red, green, blue and premultiplied alpha, the top row first.
struct Bitmap {
    static constexpr int kChannels = 4;

    Bitmap() = default;
    Bitmap(int columns, int rows)
        : width(columns), height(rows), bytes(static_cast<size_t>(columns) * rows * kChannels) {}

    uint8_t* At(int x, int y) { return &bytes[(static_cast<size_t>(y) * width + x) * kChannels]; }
    const uint8_t* At(int x, int y) const { return const_cast<Bitmap*>(this)->At(x, y); }

    int width = 0, height = 0;
    std::vector<uint8_t> bytes;
};

} // namespace engine
