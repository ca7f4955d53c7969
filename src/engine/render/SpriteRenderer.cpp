/*
 * Draws a picture as a grid of quads, one for each visible tile. It works out the world vectors of
 * one tile, leaves early if the camera cannot see the whole, then fills one style and reuses it,
 * changing the texture cell from tile to tile.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/content/Register.h"
#include "engine/render/DrawList.h"
#include "engine/render/paint/Sprite.h"

namespace engine {

REGISTER(SpriteRenderer, sprite, figure, size, flat, tiles, additive, toFront);

void SpriteRenderer::Draw(DrawList& list) const {
    const View& view = list.GetView();
    const Vec3 scale = Owner().Scale();
    // One tile's full width as a world vector: a size of 10, a scale of 2 and 4 tiles give 5
    // units.
    const Vec3 across = (flat ? Owner().Right() : view.right) * (size.x * scale.x / tiles.x);
    const Vec3 along = (flat ? Forward() * scale.z : view.up * scale.y) * (size.y / tiles.y);
    // Half the diagonal of all the tiles together is the radius of a circle that holds them.
    if (!view.Sees(Position(), (across * tiles.x + along * tiles.y).Length() / 2)) return;

    FlatStyle style(flat ? FlatStyle::Level::Mark : FlatStyle::Level::Air, figure);
    if (sprite) style.Show(*sprite, Vec2{across.Length(), along.Length()} * view.pixelsPerUnit);
    style.order = order;
    style.additive = additive;
    style.toFront = toFront;
    const Look look = GetLook();
    const Color shown = (color + look.added).WithAlpha(color.a * (1 - look.dissolve));

    // Sprites share textures, which therefore cannot repeat: each tile is a quad, cut where it meets the edge.
    const Area cell = style.cell, whole = Area::Between({}, tiles);
    // Whole tiles of scrolling change nothing visible, so an offset of 2.25 counts as 0.25.
    const Vec2 scroll{Math::Repeat(look.textureOffset.x, 1), Math::Repeat(look.textureOffset.y, 1)};
    // Scrolling needs one more tile: with 2 tiles and a scroll of 0.25, columns 0 to 2 start at
    // -0.25, 0.75 and 1.75, and are cut to widths of 0.75, 1 and 0.25.
    for (int row = 0; row < tiles.y + scroll.y; ++row) {
        for (int column = 0; column < tiles.x + scroll.x; ++column) {
            const Area tile{column - scroll.x, row - scroll.y, 1, 1}, part = tile.Intersect(whole);
            // A tile is 1 by 1, so the distance from its corner is also the share of the cell. A
            // tile cut by 0.25 on its left shows its cell from 0.25 to 1.
            style.cell = Area::Between(cell.Min() + cell.Size() * (part.Min() - tile.Min()),
                                       cell.Min() + cell.Size() * (part.Max() - tile.Min()));
            const Vec2 center = part.Center() - whole.Center();
            list.AddQuad(style, Position() + across * center.x + along * center.y, across * (part.width / 2),
                         along * (part.height / 2), shown);
        }
    }
}

} // namespace engine
