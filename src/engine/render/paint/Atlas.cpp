/*
 * Keeps rendered pictures in large GPU textures and tells where each one lies. Find renders a
 * picture only when its key is new, gets a place from ShelfFor and uploads it there; later calls
 * return the stored region. The version rises with each upload and each Clear, so a drawing made
 * from older pixels can be told apart.
 */
#include "engine/render/paint/Atlas.h"

#include "engine/render/gl/Gl.h"

namespace engine {
namespace {

constexpr int kPageSize = 2048;
constexpr size_t kMostPages = 4;
/// Clear pixels around each picture, which filtering may read.
constexpr int kMargin = 1;
constexpr int kShelfStep = 16;

Bitmap WithMargin(const Bitmap& picture) {
    Bitmap padded(picture.width + 2 * kMargin, picture.height + 2 * kMargin);
    for (int y = 0; y < picture.height && picture.width > 0; ++y) {
        std::copy_n(picture.At(0, y), picture.width * Bitmap::kChannels, padded.At(kMargin, y + kMargin));
    }
    return padded;
}

} // namespace

Atlas::~Atlas() {
    if (Gl::HasContext()) Clear();
}

void Atlas::Clear() {
    glDeleteTextures(static_cast<GLsizei>(m_pages.size()), m_pages.data());
    m_pages.clear();
    m_shelves.clear();
    m_regions.clear();
    // GL may give a new page the name of a deleted one, so the name alone does not show that the
    // pixels changed.
    ++m_version;
}

void Atlas::Trim() {
    if (m_pages.size() > kMostPages) Clear();
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
    // Rounds up to a whole step, so heights of 33 and 45 both become 48 and share a shelf.
    height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : m_shelves) {
        if (shelf.height == height && shelf.used + width <= kPageSize) return shelf;
    }
    // Only the last page takes new shelves, though shelves on older pages go on filling. After
    // Clear the page list is empty, which leads here and resets m_pageUsed.
    if (m_pages.empty() || m_pageUsed + height > kPageSize) {
        glGenTextures(1, &m_pages.emplace_back());
        glBindTexture(GL_TEXTURE_2D, m_pages.back());
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, kPageSize, kPageSize);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        m_pageUsed = 0;
    }
    m_shelves.push_back({m_pages.back(), m_pageUsed, height, 0});
    m_pageUsed += height;
    return m_shelves.back();
}

const Atlas::Region& Atlas::Find(const Key& key, const std::function<Rendering()>& render) {
    if (const auto found = m_regions.find(key); found != m_regions.end()) return found->second;

    auto [picture, offset] = render();
    // At 2040 the margins make 2042, which the shelf rounds up to 2048, exactly a page. A larger
    // picture is replaced by an empty one.
    if (std::max(picture.width, picture.height) > kLargest) picture = {};
    const Bitmap padded = WithMargin(picture);
    Shelf& shelf = ShelfFor(padded.width, padded.height);
    glBindTexture(GL_TEXTURE_2D, shelf.texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, shelf.used, shelf.y, padded.width, padded.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    padded.bytes.data());
    ++m_version;

    const Vec2 size{static_cast<float>(picture.width), static_cast<float>(picture.height)};
    // Rows are uploaded top first, so the bottom has the larger v: a 30 by 20 picture in the
    // page's first corner runs from (1, 21) to (31, 1).
    const Vec2 bottomLeft{static_cast<float>(shelf.used + kMargin), static_cast<float>(shelf.y + kMargin) + size.y};
    shelf.used += padded.width;
    const Area uv = Area::Between(bottomLeft / kPageSize, (bottomLeft + Vec2{size.x, -size.y}) / kPageSize);
    return m_regions[key] = {shelf.texture, uv, Area::Between(offset, offset + size)};
}

} // namespace engine
