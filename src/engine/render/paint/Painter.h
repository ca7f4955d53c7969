#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/math/Transform2.h"
#include "engine/render/paint/Box.h"
#include "engine/render/paint/TextLayout.h"

namespace engine {

class Sprite;

struct SpriteLook {
    Color tint = Color::White;
    bool gray = false;
    /// The width of the border that does not stretch, in the sprite's units; 0 stretches the whole.
    float slice = 0;
    /// How much shows: from the left, or with `radial` clockwise from the top.
    float fill = 1;
    bool radial = false;
};

struct TextLook {
    Color color = Color::White;
    /// In ems.
    float outline = 0;
    Color ink = Color::Black;
};

/// Paints flat things over the whole screen, in order and in few draw calls, with smooth edges and no multisampling.
/// Make one inside a drawing; what it was given is on the screen when it is flushed or destroyed.
class Painter {
public:
    Painter();
    ~Painter() { Flush(); }
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    /// From the units that the calls below take to screen pixels.
    void SetTransform(const Transform2& transform) { m_transform = transform; }
    const Transform2& GetTransform() const { return m_transform; }
    /// Multiplies every colour.
    void SetTint(Color tint) { m_tint = tint; }
    Color Tint() const { return m_tint; }
    /// In screen pixels.
    void SetClip(Area pixels);
    Area Clip() const { return m_clip; }

    void DrawBox(Area area, const Box& box);
    void DrawSprite(const Sprite& sprite, Area area, const SpriteLook& look = {});
    void DrawText(const TextLayout::Placed& text, const TextLook& look);

    /// For before something else draws.
    void Flush();

    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Color color;
    };

    /// One draw call: what a painter hands the graphics library, all that the pixels it paints depend on.
    struct Batch {
        std::vector<Vertex> vertices;
        /// 0 stands for plain colour.
        unsigned texture = 0;
        Area clip;
        /// The atlas's version, when the texture is one of its pages.
        uint64_t atlasVersion = 0;

        bool operator==(const Batch& other) const;
    };

    /// While one lasts, painters keep their draw calls in place of making them, until one of them is flushed for
    /// something else to draw, or the keeping ends: `draw` then has what was kept, and must draw it.
    class Keeping {
    public:
        explicit Keeping(std::function<void(std::vector<Batch>)> draw);
        ~Keeping();
        Keeping(const Keeping&) = delete;
        Keeping& operator=(const Keeping&) = delete;
    };

    /// Makes the draw call now.
    static void Draw(const Batch& batch);

private:
    /// A rounded rectangle's rim, shaded from top to bottom.
    struct Contour {
        Area area;
        float radius;
        bool squareBottom;
        Color top, bottom;
        /// The heights between which the shading runs.
        float low = area.y, high = area.y + area.height;

        Contour Inset(float margin) const;
        Contour Colored(Color newTop, Color newBottom) const { return {area, radius, squareBottom, newTop, newBottom}; }
    };

    struct Device;

    /// Makes the draw call, or keeps it.
    void Submit();
    static void Draw(std::span<const Vertex> vertices, unsigned texture, Area clip);
    /// 0 stands for plain colour.
    void Use(unsigned texture);
    Vertex Make(Vec2 point, Color color, Vec2 uv = {}) const;
    void Quad(Area area, Area uv, Color color);
    void Fan(Vertex hub, std::span<const Vertex> rim);
    std::vector<Vertex> Rim(const Contour& contour, int steps) const;
    void Band(const std::vector<Vertex>& outer, const std::vector<Vertex>& inner);
    /// Fills the contour, or only the band from it to `hole`, with edges that fade over one pixel.
    void Shape(const Contour& contour, const Contour* hole = nullptr);
    void Glow(Area area, Color middle, Color rim);
    void Sweep(Area area, Area uv, float share, Color color);
    void Glyphs(const TextLayout::Placed& text, float spread, Vec2 shift, const TextLook& look);

    Transform2 m_transform;
    Color m_tint = Color::White;
    Area m_clip;
    unsigned m_texture = 0;
    /// Three to a triangle.
    std::vector<Vertex> m_vertices;
};

} // namespace engine
