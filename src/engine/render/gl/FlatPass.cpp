/*
 * Draws the list's flat things as textured triangles from one vertex buffer. Prepare sorts them
 * and uploads their corners, and Draw then paints either the ground's part or the air's. Draw
 * finds vertices by a flat thing's place in the list, so the same list must have gone through
 * Prepare and stay unchanged in between.
 */
#include "engine/render/gl/FlatPass.h"

#include "engine/render/Drawing.h"

namespace engine {
namespace {

// Splits a quad into two triangles that share the diagonal from corner 0 to corner 2.
constexpr std::array kTriangleCorners{0, 1, 2, 0, 2, 3};

constexpr std::string_view kVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
out vec2 uv;
out vec4 color;

void main() {
    uv = cornerUv;
    color = cornerColor;
    gl_Position = Project(position);
}
)";

constexpr std::string_view kFragment = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 result;

void main() {
    result = texture(picture, uv) * color;
}
)";

GLuint UploadFigures() {
    // Further down, the figures would run into each other.
    constexpr int kSmallestMipmap = 3;
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, FigureSheet::kPixels, FigureSheet::kPixels, 0, GL_RED, GL_UNSIGNED_BYTE,
                 FigureSheet::Rasterize().data());
    // The sheet has one channel, and the other three read from it. A coverage of 0.5 is read as
    // 0.5 in all four, which is white with premultiplied alpha, so the fragment shader needs no
    // case for figures.
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kSmallestMipmap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glGenerateMipmap(GL_TEXTURE_2D);
    return texture;
}

} // namespace

FlatPass::FlatPass() : m_program(kVertex, kFragment), m_figures(UploadFigures()) {
    using Corner = DrawList::FlatCorner;
    glGenVertexArrays(1, &m_vertexArray);
    glGenBuffers(1, &m_buffer);
    // The vertex array remembers the buffer that is bound when an input is set, so both are bound
    // first. Prepare may later refill the buffer without setting the inputs again.
    glBindVertexArray(m_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
    Gl::SetInput(0, 3, GL_FLOAT, sizeof(Corner), offsetof(Corner, position));
    Gl::SetInput(1, 2, GL_FLOAT, sizeof(Corner), offsetof(Corner, uv));
    Gl::SetInput(2, 4, GL_FLOAT, sizeof(Corner), offsetof(Corner, color));
    glBindVertexArray(0);
}

void FlatPass::Prepare(DrawList& list) {
    // Draw relies on the levels being in order. Stability matters too: things of equal level and
    // order stay as they were added, which keeps a text over its outline.
    std::ranges::stable_sort(list.flats, {},
                             [](const DrawList::Flat& flat) { return std::pair(flat.level, flat.order); });
    m_corners.clear();
    for (const DrawList::Flat& flat : list.flats) {
        for (const int corner : kTriangleCorners) m_corners.push_back(flat.corners[corner]);
    }
    glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
    glBufferData(GL_ARRAY_BUFFER, m_corners.size() * sizeof(m_corners[0]), m_corners.data(), GL_STREAM_DRAW);
}

void FlatPass::Draw(const DrawList& list, bool inAir) const {
    const auto& flats = list.flats;
    // A binary search for where the air begins; what comes before it lies on the ground.
    const auto firstInAir = std::ranges::lower_bound(flats, FlatStyle::Level::Air, {}, &DrawList::Flat::level);
    const auto end = inAir ? flats.end() : firstInAir;

    m_program.Use(list.GetView());
    glEnable(GL_BLEND);
    // Flat things write no depth, so a translucent one does not hide what is drawn behind it
    // later. The mask is still off when this returns.
    glDepthMask(GL_FALSE);
    glBindVertexArray(m_vertexArray);
    for (auto first = inAir ? firstInAir : flats.begin(); first != end;) {
        // A run ends at the first other texture. Equal textures further on are not joined to it,
        // since that would change the order of painting.
        const auto next = std::find_if(first, end, [&](const auto& flat) { return flat.texture != first->texture; });
        glBindTexture(GL_TEXTURE_2D, first->texture ? first->texture : m_figures);
        // Each flat thing has 6 vertices, so a run of 2 that starts at index 3 draws 12 vertices
        // from vertex 18.
        glDrawArrays(GL_TRIANGLES, (first - flats.begin()) * kTriangleCorners.size(),
                     (next - first) * kTriangleCorners.size());
        Gl::CountDraw(DrawCounts::Flats, (next - first) * 2);
        first = next;
    }
    glBindVertexArray(0);
}

} // namespace engine
