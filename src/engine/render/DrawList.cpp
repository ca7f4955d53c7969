/*
 * Turns models, quads and ribbons into two lists for one camera: solid meshes, and flat
 * four-cornered pictures with premultiplied colours. `AddModel` chooses the meshes and leaves the
 * model's patches to `AddPatches`, which goes through `AddQuad` to `AddCorners`, where ribbons end
 * up too. What is out of view is dropped before `AddCorners`, which adds whatever it is given.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/Mesh.h"
#include "engine/render/model/Model.h"
#include "engine/render/paint/Sprite.h"

namespace engine {
namespace {

/// How much nearer to the camera a thing on the ground counts as being, so that the floor's small relief hides none.
constexpr float kGroundLift = 0.5f;
/// How dark a shadow of full strength is.
constexpr float kShadowStrength = 0.36f;
constexpr float kLowQualityDetail = 0.5f;

} // namespace

// The values are copied, so a camera that moves afterwards does not change a list already begun.
View::View(const Camera& camera)
    : position(camera.Position()),
      right(camera.Owner().Right()),
      up(camera.Owner().Up()),
      forward(camera.Forward()),
      halfExtent(camera.HalfExtent()),
      far(camera.FarDistance()),
      pixelsPerUnit(camera.PixelsPerUnit()),
      ground(camera.GroundHeight()) {}

void FlatStyle::Show(const Sprite& sprite, Vec2 pixels) {
    // The region's coordinates hold only within its own texture, so the two are replaced together.
    const Atlas::Region& region = sprite.Region(pixels);
    texture = region.texture;
    cell = region.uv;
}

// The list keeps a bare pointer to each mesh and a span over the palette, not copies, so both must
// live until the list has been drawn.
void DrawList::AddModel(const Model& model, std::span<const std::optional<Affine>> bones, const Look& look,
                        std::span<const Color> palette, bool seeThrough) {
    // The first bone stands for the whole model here: if it is hidden, nothing is shown, and its
    // scale decides the detail below.
    if (look.dissolve >= 1 || look.tint.a <= 0 || !bones[0]) return;
    const float detail = Screen::GetQuality() == Quality::Low ? kLowQualityDetail : 1;
    // At 10 pixels per unit and a scale of 2, meshes are asked for at 20 pixels per unit, or at 10
    // in low quality.
    for (const auto& mesh : model.Meshes(m_view.pixelsPerUnit * bones[0]->LargestScale() * detail)) {
        const std::optional<Affine>& place = bones[mesh->Bone()];
        if (!place) continue;
        // The largest scale keeps the ball around the mesh even when the bone stretches it
        // unevenly. The test adds one unit to spare, and a mesh without a radius is left out.
        const float radius = mesh->Radius() * place->LargestScale();
        if (radius > 0 && m_view.Sees(place->Point(mesh->Center()), radius + 1))
            solids.push_back({mesh.get(), *place, look, palette, seeThrough});
    }
    AddPatches(model, bones, look, palette);
}

void DrawList::AddPatches(const Model& model, std::span<const std::optional<Affine>> bones, const Look& look,
                          std::span<const Color> palette) {
    using Level = FlatStyle::Level;
    // White with a lowered alpha, so that multiplying by it fades a patch without changing its
    // hue.
    const Color fade = Color::White.WithAlpha(1 - Math::Clamp01(look.dissolve));
    for (const Model::Patch& patch : model.patches) {
        if (!bones[patch.bone]) continue;
        const Affine place = *bones[patch.bone] * patch.place;
        const Color color = patch.pigment.color * palette[patch.pigment.slot] * look.tint * fade;
        const Vec2 half{place.x.Length() / 2, place.z.Length() / 2};
        switch (patch.kind) {
            case Model::Patch::Kind::Shadow: {
                // Only the patch's turn about the vertical is kept, so a shadow stays flat on the
                // ground when its bone tilts. Its strength fades with the model: half dissolved, a
                // full shadow goes from 0.36 to 0.18.
                const Vec3 along = Vec3::FromYaw(place.z.Yaw());
                AddQuad({Level::Shadow, patch.figure}, place.origin.WithY(m_view.ground),
                        Vec3::Cross(Vec3::Up, along) * half.x, along * half.y,
                        look.shadow.WithAlpha(look.shadow.a * kShadowStrength * look.tint.a * fade.a));
                break;
            }
            case Model::Patch::Kind::Glow: {
                FlatStyle style(Level::Air, patch.figure);
                style.additive = patch.additive;
                style.toFront = patch.toFront;
                // Spanned by the view's own axes, a glow faces the camera however its bone is
                // turned; only the bone's scale counts.
                AddQuad(style, place.origin, m_view.right * half.x, m_view.up * half.y, color);
                break;
            }
            case Model::Patch::Kind::Decal:
                AddQuad({Level::Decal, patch.figure}, place.origin, place.x / 2, place.z / 2, color);
                break;
        }
    }
}

void DrawList::AddQuad(const FlatStyle& style, Vec3 center, Vec3 across, Vec3 along, Color color) {
    // The radius is half the diagonal: reaches of 3 and 4 give 5.
    if (color.a <= 0 || !m_view.Sees(center, std::sqrt(across.SqrLength() + along.SqrLength()))) return;
    AddCorners(style,
               {center - across - along, center - across + along, center + across + along, center + across - along},
               {color, color, color, color});
}

void DrawList::AddCorners(const FlatStyle& style, const std::array<Vec3, 4>& corners,
                          const std::array<Color, 4>& colors) {
    const Vec2 low = style.cell.Min(), high = style.cell.Max();
    const std::array<Vec2, 4> uvs{low, {low.x, high.y}, high, {high.x, low.y}};
    Flat& flat = flats.emplace_back(Flat{style.level, style.order, style.texture});
    for (size_t i = 0; i < corners.size(); ++i) {
        // Without perspective, a move toward the camera changes only what hides a point. So what reaches into the
        // floor is brought out of it.
        float toFront = style.toFront + kGroundLift;
        const bool looksDown = m_view.forward.y < -0.05f;
        // A corner 2 below the ground with `forward.y` at -0.5 moves 2 / 0.5 + 0.5 = 4.5 units
        // toward the camera, which leaves it 0.25 above the ground. For corners above the ground
        // the quotient is negative and the plain lift wins. Views that are nearly level are
        // excluded, as the division would throw corners far away.
        if (style.level == FlatStyle::Level::Air && looksDown)
            toFront = std::max(toFront, (corners[i].y - m_view.ground) / m_view.forward.y + kGroundLift);
        // Fully additive corners end with alpha 0 but keep their colour, so premultiplied blending
        // adds them without dimming what lies behind.
        const float alpha = Math::Clamp01(colors[i].a);
        flat.corners[i] = {corners[i] - m_view.forward * toFront, uvs[i],
                           (colors[i] * alpha).WithAlpha(alpha * (1 - style.additive))};
    }
}

void DrawList::AddRibbon(FlatStyle style, std::span<const RibbonPoint> points, Vec3 normal) {
    // With no height left, the cell gives every corner the figure's middle row, and only its x
    // varies, across the band.
    style.cell = {style.cell.x, style.cell.Center().y, style.cell.width, 0};
    // The side at a point follows from both neighbouring directions, so two pieces that meet there
    // share the same edge and leave no gap. At either end the point stands in for its missing
    // neighbour, which keeps the index in range.
    const auto sideAt = [&](size_t i) {
        const Vec3 before = (points[i].position - points[i > 0 ? i - 1 : i].position).Normalized();
        const Vec3 after = (points[std::min(i + 1, points.size() - 1)].position - points[i].position).Normalized();
        return Vec3::Cross(normal, before + after).Normalized() * (points[i].width / 2);
    };
    for (size_t i = 1; i < points.size(); ++i) {
        const RibbonPoint &from = points[i - 1], &to = points[i];
        // A ball around the first point, wide enough to hold the whole piece. Fewer than two
        // points draw nothing.
        if (!m_view.Sees(from.position, Vec3::Distance(from.position, to.position) + from.width + to.width)) continue;
        const Vec3 fromSide = sideAt(i - 1), toSide = sideAt(i);
        AddCorners(style,
                   {from.position - fromSide, to.position - toSide, to.position + toSide, from.position + fromSide},
                   {from.color, to.color, to.color, from.color});
    }
}

} // namespace engine
