#pragma once

#include <optional>
#include <span>

#include "engine/math/Affine.h"
#include "engine/render/Figure.h"
#include "engine/render/Renderer.h"

namespace engine {

class Camera;
class Mesh;
class Model;
class Sprite;

/// What one camera sees in one picture.
struct View {
    explicit View(const Camera& camera);

    /// Whether any of a ball may show.
    bool Sees(Vec3 center, float radius) const {
        const Vec3 offset = center - position;
        return std::abs(Vec3::Dot(offset, right)) < halfExtent.x + radius &&
               std::abs(Vec3::Dot(offset, up)) < halfExtent.y + radius;
    }

    Vec3 position, right, up, forward;
    Vec2 halfExtent;
    float far;
    float pixelsPerUnit;
    /// The height on which shadows fall.
    float ground;
};

/// How a flat, see-through thing is drawn.
struct FlatStyle {
    /// They are drawn in this order, after everything solid.
    enum class Level { Decal, Shadow, Mark, Air };

    FlatStyle(Level onLevel, Figure figure) : level(onLevel), cell(FigureSheet::Cell(figure)) {}

    /// Shows a sprite in place of the figure, sharp at about that many pixels.
    void Show(const Sprite& sprite, Vec2 pixels);

    Level level;
    int order = 0;
    /// 0 for the sheet of figures.
    unsigned texture = 0;
    /// In texture coordinates.
    Area cell;
    /// From 0, which covers what is behind, to 1, which only adds light.
    float additive = 0;
    /// How many units nearer to the camera it counts as being.
    float toFront = 0;
};

/// Collects what the renderers show to one camera, leaving out what is not in view.
class DrawList {
public:
    struct Solid {
        const Mesh* mesh;
        Affine place;
        Look look;
        std::span<const Color> palette;
        bool seeThrough;
    };

    struct FlatCorner {
        Vec3 position;
        Vec2 uv;
        /// Premultiplied.
        Color color;
    };

    struct Flat {
        FlatStyle::Level level;
        int order;
        unsigned texture;
        std::array<FlatCorner, 4> corners;
    };

    struct RibbonPoint {
        Vec3 position;
        float width;
        Color color;
    };

    explicit DrawList(const View& view) : m_view(view) {}

    const View& GetView() const { return m_view; }

    /// `bones` has a place for each of the model's bones, or nothing for one that is hidden.
    void AddModel(const Model& model, std::span<const std::optional<Affine>> bones, const Look& look,
                  std::span<const Color> palette, bool seeThrough = false);
    /// A rectangle that reaches `across` and `along` from its centre.
    void AddQuad(const FlatStyle& style, Vec3 center, Vec3 across, Vec3 along, Color color);
    /// The corners go round from the picture's bottom left to its bottom right.
    void AddCorners(const FlatStyle& style, const std::array<Vec3, 4>& corners, const std::array<Color, 4>& colors);
    /// A band through the points that faces `normal`. The figure's middle row lies across it.
    void AddRibbon(FlatStyle style, std::span<const RibbonPoint> points, Vec3 normal);

    std::vector<Solid> solids;
    std::vector<Flat> flats;

private:
    void AddPatches(const Model& model, std::span<const std::optional<Affine>> bones, const Look& look,
                    std::span<const Color> palette);

    View m_view;
};

} // namespace engine
