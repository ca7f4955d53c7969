/*
 * Paints a box, then a sprite inside the box's padding, and tells other code what that drawing
 * amounts to. `FitSprite` keeps a sprite's proportions for both `Paint` and `PictureIn`, so the
 * reported area matches the painted one. The style may be null, which leaves the sprite the whole
 * area.
 */
#include "engine/ui/widgets/Image.h"

#include "engine/render/paint/Painter.h"
#include "engine/render/paint/Sprite.h"
#include "engine/ui/UiCodecs.h"
#include "engine/ui/widgets/Control.h"
#include "engine/ui/widgets/Label.h"

namespace engine {

REGISTER(Image, style, sprite, stretch, slice, fill, radial, gray, blocks);

// The smaller ratio wins: a 100 by 50 sprite in a 200 by 200 area scales by 2, not 4, to 200 by
// 100.
Area FitSprite(const Sprite& sprite, Area area) {
    return Area::Around(area.Center(),
                        sprite.Size() * std::min(area.width / sprite.Size().x, area.height / sprite.Size().y));
}

void Image::OnLoaded(Loader&) {
    if (style) GetRect().SetDefaultSize(style->size);
}

Area Image::PictureIn(Area area) const {
    // A faint one, such as a glow or rays behind goods, is a light rather than a picture; a locked talent's dimmed
    // shape is still a picture.
    constexpr float kFaint = 0.3f;
    const Sprite* shown = sprite.Get();
    if (!shown || stretch || slice > 0 || color.a < kFaint) return {};
    return FitSprite(*shown, style ? style->padding.Inside(area) : area);
}

bool Image::IsTile(const Object& object) {
    const Ref<Image> image = object.GetComponent<Image>();
    if (!image || !image->PaintsBox() || object.GetComponentInParent<Control>() ||
        object.GetComponentInChildren<Control>())
        return false;
    const std::vector<Ref<Widget>> held = object.GetComponentsInChildren<Widget>();
    return std::ranges::any_of(held, [&](const Ref<Widget>& widget) {
        // Its own box must not count as something it holds.
        if (&widget->Owner() == &object) return false;
        const auto* picture = Cast<Image>(widget.Get());
        const auto* label = Cast<Label>(widget.Get());
        return (picture && picture->sprite.Get()) || (label && !label->Text().empty());
    });
}

void Image::Paint(Painter& painter, Area area) const {
    const Color outer = painter.Tint();
    // Multiplies into the tint already set, which is put back at the end so that later widgets are
    // not coloured too.
    painter.SetTint(outer * color);
    if (style) {
        painter.DrawBox(area, style->box);
        area = style->padding.Inside(area);
    }
    if (const Sprite* shown = sprite.Get()) {
        painter.DrawSprite(*shown, stretch || slice > 0 ? area : FitSprite(*shown, area),
                           {.gray = gray, .slice = slice, .fill = fill, .radial = radial});
    }
    painter.SetTint(outer);
}

} // namespace engine
