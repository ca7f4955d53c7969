/*
 * Turns sprites and text into triangles and gathers them until the texture or the clip changes, so
 * that neighbours on one atlas page share a draw call. The drawing methods compute corners, Make
 * transforms, tints and premultiplies them, and Submit sends the waiting vertices off. Submit
 * either draws at once or, while a Keeping is on, appends a Batch to the shared Kept state. Flush
 * submits the rest and then ends the keeping, which hands its batches to the callback.
 */
#include "engine/render/paint/Painter.h"

#include "engine/core/State.h"
#include "engine/render/Drawing.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/paint/Font.h"
#include "engine/render/paint/Sprite.h"

// Batching, sprites and text. PainterShapes.cpp has the boxes.

namespace engine {
namespace {

// Maps screen pixels to GL's range of -1 to 1, with y upwards: on a screen 1920 wide, x = 960
// becomes 0.
constexpr std::string_view kVertexShader = R"(
uniform vec2 screen;
layout(location = 0) in vec4 positionAndUv;
layout(location = 1) in vec4 vertexColor;
out vec2 uv;
out vec4 color;
void main() {
    gl_Position = vec4(positionAndUv.xy / screen * 2.0 - 1.0, 0.0, 1.0);
    uv = positionAndUv.zw;
    color = vertexColor;
})";

constexpr std::string_view kFragmentShader = R"(
uniform sampler2D atlas;
in vec2 uv;
in vec4 color;
out vec4 result;
void main() {
#ifdef TEXTURED
    result = color * texture(atlas, uv);
#else
    result = color;
#endif
})";

/// How far below the letters their outline is drawn once more, as a share of its width.
constexpr float kOutlineDrop = 0.55f;

Area Part(Area whole, Vec2 from, Vec2 to) {
    return Area::Between(whole.Min() + whole.Size() * from, whole.Min() + whole.Size() * to);
}

struct Kept {
    bool on = false;
    std::vector<Painter::Batch> batches;
    std::function<void(std::vector<Painter::Batch>)> draw;

    // Turns itself off before calling `draw`, so that painting done in there is not kept again and
    // a second End does nothing. The callback runs even if no batch was kept.
    void End() {
        if (!std::exchange(on, false)) return;
        draw(std::exchange(batches, {}));
    }
};

} // namespace

bool Painter::Batch::operator==(const Batch& other) const {
    // Exactly: nearly the same place may cover other pixels.
    const auto same = [](const Vertex& a, const Vertex& b) {
        return a.position.x == b.position.x && a.position.y == b.position.y && a.uv.x == b.uv.x && a.uv.y == b.uv.y &&
               a.color == b.color;
    };
    // The version is compared because an equal texture name and equal coordinates may still show
    // other pixels once the atlas has changed.
    return texture == other.texture && clip == other.clip && atlasVersion == other.atlasVersion &&
           std::ranges::equal(vertices, other.vertices, same);
}

Painter::Keeping::Keeping(std::function<void(std::vector<Batch>)> draw) {
    Kept& kept = State<Kept>();
    // There is one Kept for all, so a keeping that is still on first hands its batches to its own
    // callback, before that is replaced.
    kept.End();
    kept.on = true;
    kept.draw = std::move(draw);
}

Painter::Keeping::~Keeping() {
    State<Kept>().End();
}

struct Painter::Device {
    Device() {
        glGenVertexArrays(1, &layout);
        glGenBuffers(1, &buffer);
        glBindVertexArray(layout);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        glEnableVertexAttribArray(0);
        glEnableVertexAttribArray(1);
        // Reads position and uv as one group of four floats, so the two must stay next to each
        // other in Vertex, in this order.
        glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
        glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), Gl::BufferOffset(offsetof(Vertex, color)));
    }

    // Two programs, since a software renderer pays dearly for a texture read under every panel.
    Gl::Program plain{kVertexShader, kFragmentShader};
    Gl::Program textured{kVertexShader, kFragmentShader, "#define TEXTURED\n"};
    GLuint layout = 0, buffer = 0;
};

Painter::Painter() : m_clip(Screen::Bounds()) {
    // Done before any vertex is gathered, since trimming may delete the textures that vertices
    // refer to.
    State<Atlas>().Trim();
}

void Painter::Flush() {
    // Comes first, so that the waiting vertices join the kept batches before End hands them over.
    // The destructor takes this path too, so the end of a painter also ends a keeping.
    Submit();
    State<Kept>().End();
}

void Painter::Submit() {
    if (m_vertices.empty()) return;
    if (Kept& kept = State<Kept>(); kept.on) {
        // Plain colour gets version 0, so that such a batch stays equal to an earlier one when
        // only the atlas has changed.
        const uint64_t version = m_texture ? State<Atlas>().Version() : 0;
        kept.batches.push_back({std::exchange(m_vertices, {}), m_texture, m_clip, version});
        return;
    }
    Draw(m_vertices, m_texture, m_clip);
    m_vertices.clear();
}

void Painter::Draw(const Batch& batch) {
    Draw(batch.vertices, batch.texture, batch.clip);
}

void Painter::Draw(std::span<const Vertex> vertices, unsigned texture, Area clip) {
    const Device& device = State<Device>();
    const Gl::Program& program = texture ? device.textured : device.plain;
    const Vec2 screen = Screen::Size();
    program.Use();
    glUniform2f(program.Uniform("screen"), screen.x, screen.y);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);

    glViewport(0, 0, Math::RoundToInt(screen.x), Math::RoundToInt(screen.y));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The colours are premultiplied, in the vertices and in the atlas, so the source is added as
    // it is.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    // A negative size would be a GL error and leave the old scissor box in force, so it becomes 0,
    // which lets nothing through.
    glScissor(Math::RoundToInt(clip.x), Math::RoundToInt(clip.y), std::max(Math::RoundToInt(clip.width), 0),
              std::max(Math::RoundToInt(clip.height), 0));

    glBindVertexArray(device.layout);
    glBindBuffer(GL_ARRAY_BUFFER, device.buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    Gl::CountDraw(DrawCounts::Interface, static_cast<long>(vertices.size() / 3));
    // The scissor would otherwise also cut whatever is drawn or cleared next.
    glDisable(GL_SCISSOR_TEST);
}

void Painter::SetClip(Area pixels) {
    if (pixels == m_clip) return;
    // The waiting vertices were meant for the old clip, so they must leave before it changes. Use
    // does the same for the texture.
    Submit();
    m_clip = pixels;
}

void Painter::Use(unsigned texture) {
    if (texture == m_texture) return;
    Submit();
    m_texture = texture;
}

Painter::Vertex Painter::Make(Vec2 point, Color color, Vec2 uv) const {
    color = color * m_tint;
    // Premultiplies after tinting: (1, 0.5, 0) with alpha 0.5 becomes (0.5, 0.25, 0). WithAlpha
    // then sets the alpha itself back to 0.5.
    return {m_transform(point), uv, (color * color.a).WithAlpha(color.a)};
}

void Painter::Fan(Vertex hub, std::span<const Vertex> rim) {
    // A rim of n points gives n - 1 triangles and does not close by itself. Fewer than two points
    // give none.
    for (size_t i = 1; i < rim.size(); ++i) m_vertices.insert(m_vertices.end(), {hub, rim[i - 1], rim[i]});
}

void Painter::Quad(Area area, Area uv, Color color) {
    const auto corner = [&](Vec2 share) {
        return Make(area.Min() + area.Size() * share, color, uv.Min() + uv.Size() * share);
    };
    Fan(corner({0, 0}), std::array{corner({1, 0}), corner({1, 1}), corner({0, 1})});
}

void Painter::Sweep(Area area, Area uv, float share, Color color) {
    const auto at = [&](Vec2 unit) {
        return Make(area.Center() + area.Size() * unit / 2, color, uv.Center() + uv.Size() * unit / 2);
    };
    const auto onEdge = [&](float turns) {
        const Vec2 ray{std::sin(turns * 2 * Math::kPi), std::cos(turns * 2 * Math::kPi)};
        // Dividing by the larger coordinate pushes the ray out to the edge of the square from -1
        // to 1: an eighth of a turn gives (0.71, 0.71), which becomes the corner (1, 1). Turn 0
        // points straight up.
        return at(ray / std::max(std::abs(ray.x), std::abs(ray.y)));
    };
    // In eighths of a turn, so that every corner is met.
    std::vector<Vertex> rim;
    // A share of 0.3 gives points at 0, 0.125, 0.25 and, from the line below, 0.3, which makes
    // three triangles.
    for (float turns = 0; turns < share; turns += 0.125f) rim.push_back(onEdge(turns));
    rim.push_back(onEdge(share));
    Fan(at({}), rim);
}

void Painter::DrawSprite(const Sprite& sprite, Area area, const SpriteLook& look) {
    const float fill = Math::Clamp01(look.fill);
    // Leaves before asking for the region, so that a sprite out of sight is neither rasterised nor
    // given room in the atlas.
    if (area.IsEmpty() || fill == 0 || m_transform.Bounds(area).Intersect(m_clip).IsEmpty()) return;
    // A sliced sprite is rendered at its own size, since its borders must not scale with the area;
    // others are rendered at the size they are shown.
    const Atlas::Region& region =
        sprite.Region((look.slice > 0 ? sprite.Size() : area.Size()) * m_transform.Scale(), look.gray);
    Use(region.texture);
    if (look.radial && fill < 1) return Sweep(area, region.uv, fill, look.tint);
    // Cuts the area and the picture by the same share, so the part that shows is not squeezed.
    if (look.slice <= 0) return Quad(Part(area, {}, {fill, 1}), Part(region.uv, {}, {fill, 1}), look.tint);

    // With slices the whole frame gets narrower instead, and its right border stays in view.
    area.width *= fill;
    const auto cuts = [&](Vec2 size) {
        // The border as a share of each size: a slice of 10 is 0.05 of an area 200 wide and 0.25
        // of a sprite 40 wide, so it stays 10 units. In an area narrower than 20 the cap of a half
        // makes the borders meet in the middle.
        const Vec2 border{std::min(look.slice / size.x, 0.5f), std::min(look.slice / size.y, 0.5f)};
        return std::array{Vec2::Zero, border, Vec2::One - border, Vec2::One};
    };
    const auto shown = cuts(area.Size()), source = cuts(sprite.Size());
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const auto cell = [&](Area whole, const auto& at) {
                return Part(whole, {at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y});
            };
            Quad(cell(area, shown), cell(region.uv, source), look.tint);
        }
    }
}

void Painter::DrawText(const TextLayout::Placed& text, const TextLook& look) {
    // Each pass covers the whole text before the next begins, so no letter's outline lies over its
    // neighbour's face. An outline of 0.1 em at size 40 is 4 units wide, and its first pass sits
    // 2.2 units lower.
    if (look.outline > 0) {
        Glyphs(text, look.outline, {0, -look.outline * text.size * kOutlineDrop}, look);
        Glyphs(text, look.outline, {}, look);
    }
    Glyphs(text, 0, {}, look);
}

void Painter::Glyphs(const TextLayout::Placed& text, float spread, Vec2 shift, const TextLook& look) {
    constexpr int kLargest = 512;
    const int pixels = std::min(Math::RoundToInt(text.size * m_transform.Scale()), kLargest);
    if (pixels < 1) return;
    // Brings the picture back to the text's units, also where the cap applies: size 400 at scale 2
    // asks for 800 pixels, gets 512, and each then covers about 0.78 units.
    const float unitsPerPixel = text.size / static_cast<float>(pixels);

    for (const TextLayout::PlacedGlyph& glyph : text.glyphs) {
        const Atlas::Region& region = glyph.font->Region(glyph.id, pixels, spread);
        // On a whole pixel, or filtering would blur it.
        const Vec2 exact = m_transform(glyph.position + shift);
        // Goes back to the painter's units because Quad applies the transform again.
        const Vec2 origin = m_transform.Inverse({Math::Round(exact.x), Math::Round(exact.y)});
        // A glyph with its own colour still takes the text's alpha, and the ink below is
        // multiplied by the result, so letters and outline fade together.
        const Color own = glyph.color ? *glyph.color * Color::White.WithAlpha(look.color.a) : look.color;
        Use(region.texture);
        Quad(Area::Between(origin + region.pixels.Min() * unitsPerPixel, origin + region.pixels.Max() * unitsPerPixel),
             region.uv, spread > 0 ? look.ink.WithAlpha(look.ink.a * own.a) : own);
    }
}

} // namespace engine
