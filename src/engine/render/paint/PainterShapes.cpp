/*
 * Turns boxes and glows into coloured triangles. DrawBox lays its parts from back to front: dark
 * base, face, gloss, outline. Shape turns a contour into rims of vertices and joins them with
 * Band, which pairs two rims index by index, so rims that meet must be built with the same number
 * of steps. Edges are smoothed by strips that fade to clear across one pixel.
 */
#include "engine/render/paint/Painter.h"

// Boxes as triangles: far cheaper on a software renderer than a shader that works out each pixel's distance.

namespace engine {
namespace {

constexpr float kGlossHeight = 7, kGlossDrop = 4, kGlossMargin = 10;

} // namespace

Painter::Contour Painter::Contour::Inset(float margin) const {
    Contour inner = *this;
    // The margin stops at half the shorter side, so that a thin box cannot turn inside out: a 10
    // by 4 box asked for 3 is inset by 2. A negative margin grows the box.
    inner.area = area.Inset(std::min({margin, area.width / 2, area.height / 2}));
    inner.radius = radius > 0 ? std::max(radius - margin, 0.0f) : 0;
    return inner;
}

/// Anticlockwise, and closed: the last vertex is the first.
std::vector<Painter::Vertex> Painter::Rim(const Contour& contour, int steps) const {
    constexpr Vec2 kCorners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    const Area& area = contour.area;
    std::vector<Vertex> rim;
    rim.reserve(std::size(kCorners) * (steps + 1) + 1);
    for (int corner = 0; corner < std::ssize(kCorners); ++corner) {
        const Vec2 side = kCorners[corner];
        // A square corner still gets its steps + 1 vertices, all on one point, so that the rim
        // keeps the length Band relies on.
        const float radius =
            contour.squareBottom && side.y < 0 ? 0 : std::min({contour.radius, area.width / 2, area.height / 2});
        const Vec2 hub = area.Center() + (area.Size() / 2 - Vec2::One * radius) * side;
        for (int step = 0; step <= steps; ++step) {
            // Corner 1 at step 2 of 4 lies at 135 degrees. At least one step is needed, or this
            // divides by zero.
            const float angle =
                (static_cast<float>(corner) + static_cast<float>(step) / static_cast<float>(steps)) * Math::kPi / 2;
            const Vec2 point = hub + Vec2{std::cos(angle), std::sin(angle)} * radius;
            rim.push_back(Make(point, Color::Lerp(contour.bottom, contour.top,
                                                  Math::InverseLerp(contour.low, contour.high, point.y))));
        }
    }
    rim.push_back(rim.front());
    return rim;
}

void Painter::Band(const std::vector<Vertex>& outer, const std::vector<Vertex>& inner) {
    for (size_t i = 1; i < outer.size(); ++i) Fan(outer[i - 1], std::array{outer[i], inner[i], inner[i - 1]});
}

void Painter::Shape(const Contour& contour, const Contour* hole) {
    if (contour.area.IsEmpty() || (contour.top.a <= 0 && contour.bottom.a <= 0)) return;
    const float scale = m_transform.Scale();
    const float radius = std::min({contour.radius, contour.area.width / 2, contour.area.height / 2});
    // The steps grow with the square root of the radius in pixels: 16 pixels take 4 a corner,
    // while 400 would take 20 and stop at 16.
    const int steps = Math::Clamp(Math::CeilToInt(std::sqrt(radius * scale)), 1, 16);
    const auto faded = [&](const Contour& edge) { return Rim(edge.Colored(Color::Clear, Color::Clear), steps); };
    const float halfPixel = 0.5f / scale;

    // Full colour ends half a pixel inside the true edge and the fade ends half a pixel outside
    // it, which keeps the apparent size.
    const std::vector<Vertex> solid = Rim(contour.Inset(halfPixel), steps);
    Band(faded(contour.Inset(-halfPixel)), solid);
    if (!hole) return Fan(solid.front(), solid);
    // At the hole the signs swap: the colour stops half a pixel short of its edge and fades out
    // within it.
    const std::vector<Vertex> inner = Rim(hole->Inset(-halfPixel), steps);
    Band(solid, inner);
    Band(inner, faded(hole->Inset(halfPixel)));
}

void Painter::Glow(Area area, Color middle, Color rim) {
    constexpr int kRings = 6, kSpokes = 32;
    std::vector<Vertex> inner;
    for (int ring = 0; ring <= kRings; ++ring) {
        const float share = static_cast<float>(ring) / kRings;
        // Eased at both ends, so that neither the middle nor the rim shows a crease: a third of
        // the way out the mix is 0.26.
        const Color color = Color::Lerp(middle, rim, share * share * (3 - 2 * share));
        std::vector<Vertex> outer;
        for (int spoke = 0; spoke <= kSpokes; ++spoke) {
            const float angle = static_cast<float>(spoke) * 2 * Math::kPi / kSpokes;
            outer.push_back(
                Make(area.Center() + area.Size() * Vec2{std::cos(angle), std::sin(angle)} * share / 2, color));
        }
        if (ring > 0) Band(outer, inner);
        inner = std::move(outer);
    }
}

void Painter::DrawBox(Area area, const Box& box) {
    if (!box.IsVisible() || m_transform.Bounds(area).Intersect(m_clip).IsEmpty()) return;
    Use(0);
    if (box.glow) return Glow(area, box.top, box.bottom);

    const float radius = std::min({box.radius, area.width / 2, area.height / 2});
    const Contour whole{area, radius, box.squareBottom, box.ink, box.ink};
    // What is inside reaches half way under the outline, so that no seam shows between them.
    Contour face = whole.Inset(box.outline / 2);
    if (box.lip > 0 || box.frame > 0) {
        Shape(face.Colored(box.dark, box.dark));
        if (box.frame > 0) face = whole.Inset(box.outline + box.frame);
        // Without a frame the face begins half an outline in, so the other half is added to leave
        // the whole lip in sight: with outline 4 and lip 6, its bottom goes from 2 to 10 above the
        // box's.
        const float lip = box.lip > 0 ? box.lip + box.outline / 2 : 0;
        face.area.y += lip;
        face.area.height -= lip;
    }
    Shape(face.Colored(box.top, box.bottom));

    if (box.gloss > 0) {
        const Area inside = area.Inset(box.outline);
        const Area strip{inside.x + kGlossMargin, inside.Max().y - kGlossDrop - kGlossHeight,
                         inside.width - 2 * kGlossMargin, kGlossHeight};
        const Color light = Color::White.WithAlpha(box.gloss);
        Shape({strip, kGlossHeight, false, light, light});
    }
    if (box.outline > 0) {
        const Contour hole = whole.Inset(box.outline);
        Shape(whole, &hole);
    }
}

} // namespace engine
