#pragma once

#include <functional>
#include <map>

#include "engine/math/Area.h"
#include "engine/render/paint/Bitmap.h"

namespace engine {

/// Packs the rasterised sprites and glyphs into a few large textures, so that a screen takes few draw calls.
/// It exists only in a game that is drawn.
class Atlas {
public:
    /// No bitmap may be wider or taller.
    static constexpr int kLargest = 2040;

    /// Which picture, and which of its renderings.
    struct Key {
        const void* source;
        std::array<int, 3> variant;
        auto operator<=>(const Key&) const = default;
    };

    struct Rendering {
        Bitmap bitmap;
        /// Of its bottom left corner from the picture's origin, in pixels.
        Vec2 offset;
    };

    struct Region {
        unsigned texture = 0;
        /// From the bottom left corner of the picture, so its height is negative.
        Area uv;
        /// The picture's place about its origin, in pixels.
        Area pixels;
    };

    Atlas() = default;
    ~Atlas();
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    /// Calls `render` the first time. The region is good until the next `Trim`.
    const Region& Find(const Key& key, const std::function<Rendering()>& render);
    /// Starts afresh if it has grown large, as after many changes of the window's size. For the start of a drawing.
    void Trim();
    /// Changes whenever a page's pixels do.
    uint64_t Version() const { return m_version; }

private:
    /// A row of pictures of about one height.
    struct Shelf {
        unsigned texture;
        int y, height, used;
    };

    Shelf& ShelfFor(int width, int height);
    void Clear();

    std::vector<unsigned> m_pages;
    uint64_t m_version = 0;
    int m_pageUsed = 0;
    std::vector<Shelf> m_shelves;
    std::map<Key, Region> m_regions;
};

} // namespace engine
