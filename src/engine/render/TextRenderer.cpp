/*
 * Sets a text in ems around the origin, then scales it into the world by one em's vectors. Each
 * glyph becomes a quad that shows its region of a font's atlas, with the outlines laid down before
 * the fills.
 */
#include "engine/render/TextRenderer.h"

#include "engine/content/Register.h"
#include "engine/render/DrawList.h"
#include "engine/render/paint/Font.h"
#include "engine/render/paint/TextLayout.h"

namespace engine {
namespace {

/// The box in which the text is set, in ems: large enough never to wrap or shrink it.
constexpr float kRoom = 60;
/// Glyphs are rasterised at multiples of this, so that a growing text needs few sizes.
constexpr int kPixelStep = 4, kMostPixels = 256;

} // namespace

REGISTER(TextRenderer, text, size, outline, ink, flat, toFront);

void TextRenderer::Draw(DrawList& list) const {
    const View& view = list.GetView();
    const float em = size * Owner().Scale().x;
    // The radius allows one em for each byte of the markup, so long texts are tested generously.
    if (em <= 0 || !view.Sees(Position(), em * text.size())) return;
    const Vec3 across = (flat ? Owner().Right() : view.right) * em, along = (flat ? Forward() : view.up) * em;
    // Rounds up to a step, so 61 pixels become 64. Above the cap, the glyphs are stretched
    // instead.
    const int pixels = std::min(Math::CeilToInt(em * view.pixelsPerUnit / kPixelStep) * kPixelStep, kMostPixels);
    const auto placed = TextLayout(text).Place(Area::Around({}, Vec2::One * kRoom), {.size = 1, .wrap = false});

    FlatStyle style(flat ? FlatStyle::Level::Mark : FlatStyle::Level::Air, Figure::Square);
    style.order = order;
    style.toFront = toFront;
    const auto add = [&](const TextLayout::PlacedGlyph& glyph, float spread, Color shown) {
        const Atlas::Region& region = glyph.font->Region(glyph.id, pixels, spread);
        // Dividing by the pixels in an em turns the region's pixels back into ems: 32 pixels at 64
        // to the em are 0.5.
        const Vec2 center = glyph.position + region.pixels.Center() / pixels, half = region.pixels.Size() / pixels / 2;
        style.texture = region.texture;
        style.cell = region.uv;
        list.AddQuad(style, Position() + across * center.x + along * center.y, across * half.x, along * half.y,
                     shown.WithAlpha(shown.a * color.a * (1 - GetLook().dissolve)));
    };
    // All outlines come before any fill, or a glyph's outline would cover the edge of its
    // neighbour.
    if (outline > 0) {
        for (const auto& glyph : placed.glyphs) add(glyph, outline, ink);
    }
    // The tint's alpha is taken out here because `add` multiplies by it. Otherwise 0.5 would count
    // twice and give 0.25.
    for (const auto& glyph : placed.glyphs) add(glyph, 0, glyph.color.value_or(color.WithAlpha(1)));
}

} // namespace engine
