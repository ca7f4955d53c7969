/*
 * Builds a mark from flat, see-through pieces that meet without overlapping: a filled part, a part
 * not yet filled, and a rim. `Draw` works out the sizes in world units and leaves the corners to
 * `Stencil`, which places them in a level plane turned by the object's yaw. The filling is read
 * from the look, where `OnLoaded` puts its first value.
 */
#include "engine/render/GroundMark.h"

#include "engine/content/Register.h"
#include "engine/render/DrawList.h"

namespace engine {
namespace {

constexpr float kFilledOpacity = 0.72f;
constexpr float kRimOpacity = 0.85f;
constexpr float kDegreesPerSegment = 6;

/// Draws in the level plane of one mark.
struct Stencil {
    DrawList& list;
    FlatStyle style;
    Vec3 origin, across, along;

    // Points are in world units from the origin: x goes across, y along. They must follow one
    // another round the shape.
    void Add(const std::array<Vec2, 4>& points, Color color) const {
        std::array<Vec3, 4> corners;
        std::ranges::transform(points, corners.begin(), [&](Vec2 p) { return origin + across * p.x + along * p.y; });
        list.AddCorners(style, corners, {color, color, color, color});
    }

    void AddRectangle(Vec2 low, Vec2 high, Color color) const {
        // Empty pieces are normal, such as the filled part at 0, and are dropped here so that
        // `Draw` need not check.
        if (color.a > 0 && low.x < high.x && low.y < high.y) Add({low, {low.x, high.y}, high, {high.x, low.y}}, color);
    }

    // The radii have two parts, so a band may be an ellipse. An arc of 90 degrees gives 15
    // segments, from -45 to 45; an arc of 0 gives none.
    void AddBand(Vec2 inner, Vec2 outer, float arc, Color color) const {
        if (color.a <= 0 || inner == outer) return;
        const int segments = Math::CeilToInt(arc / kDegreesPerSegment);
        const auto direction = [&](int i) {
            const Vec3 out = Vec3::FromYaw(arc * i / segments - arc / 2);
            return Vec2{out.x, out.z};
        };
        for (int i = 0; i < segments; ++i) {
            const Vec2 from = direction(i), to = direction(i + 1);
            Add({from * inner, from * outer, to * outer, to * inner}, color);
        }
    }
};

} // namespace

static std::span<const std::string_view> EnumNames(GroundMark::Form) {
    static constexpr std::array<std::string_view, 3> kNames{"disc", "ring", "bar"};
    return kNames;
}

REGISTER(GroundMark, shape, size, arc, rim, fill, inside);

void GroundMark::OnLoaded(Loader&) {
    // From here on only the look's value counts; `fill` itself stays as it was loaded.
    SetFloat("_Duration", fill);
}

void GroundMark::Draw(DrawList& list) const {
    const Vec3 scale = Owner().Scale(), along = Vec3::FromYaw(Forward().Yaw());
    const Vec2 extent = size * Vec2{std::abs(scale.x), std::abs(scale.z)};
    Stencil stencil{list,
                    {FlatStyle::Level::Mark, Figure::Square},
                    Position().WithY(list.GetView().ground),
                    Vec3::Cross(Vec3::Up, along),
                    along};
    stencil.style.order = order;
    // The full extent, not half, serves as the radius, because a bar starts at the origin and
    // reaches its whole length away.
    if (!list.GetView().Sees(stencil.origin, extent.Length())) return;

    const Look look = GetLook();
    const auto faded = [&](float opacity) { return color.WithAlpha(color.a * opacity * (1 - look.dissolve)); };
    // The rim takes at most half of either side, so the inner sizes never fall below zero.
    const float filled = Math::Clamp01(look.fill), edge = std::min({rim, extent.x / 2, extent.y / 2});
    if (shape == Form::Bar) {
        const float outer = extent.x / 2, inner = outer - edge, end = extent.y - edge;
        // With a size of 10 by 10, a rim of 0.5 and half filled, `front` is 5: filled from 0.5 to
        // 5, unfilled from 5 to 9.5.
        const float front = Math::Lerp(edge, end, filled);
        stencil.AddRectangle({-inner, edge}, {inner, front}, faded(kFilledOpacity));
        stencil.AddRectangle({-inner, front}, {inner, end}, faded(inside));
        stencil.AddRectangle({-outer, 0}, {-inner, extent.y}, faded(kRimOpacity));
        stencil.AddRectangle({inner, 0}, {outer, extent.y}, faded(kRimOpacity));
        // The end pieces fit between the long sides; overlapping corners would blend twice and
        // look darker or denser.
        stencil.AddRectangle({-inner, 0}, {inner, edge}, faded(kRimOpacity));
        stencil.AddRectangle({-inner, end}, {inner, extent.y}, faded(kRimOpacity));
        return;
    }
    const Vec2 outer = extent / 2, inner = outer - Vec2::One * edge;
    // Filling grows evenly with the radius, not the area.
    stencil.AddBand({}, inner * filled, arc, faded(kFilledOpacity));
    if (shape == Form::Disc) stencil.AddBand(inner * filled, inner, arc, faded(inside));
    stencil.AddBand(inner, outer, arc, faded(kRimOpacity));
}

} // namespace engine
