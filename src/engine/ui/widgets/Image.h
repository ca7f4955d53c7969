#pragma once

#include "engine/content/Asset.h"
#include "engine/ui/Style.h"
#include "engine/ui/Widget.h"

namespace engine {

class Sprite;

/// Shows a style's box, a sprite, or a sprite on a box. The sprite keeps its shape unless it is stretched or sliced.
class Image final : public Widget {
    COMPONENT(Image, Widget);

public:
    const Asset<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(Asset<Sprite> newSprite) { sprite = std::move(newSprite); }
    const Style* GetStyle() const { return style; }
    void SetStyle(const Style* newStyle) { style = newStyle; }
    /// How much of the sprite shows, from 0 to 1.
    float Fill() const { return fill; }
    void SetFill(float share) { fill = Math::Clamp01(share); }
    void SetGray(bool isGray) { gray = isGray; }

    /// Where its sprite shows inside `area` when it is a picture, drawn in its own shape; empty for a box alone, for a
    /// sprite stretched or sliced to fill what it stands in, and for a faint one, such as a glow.
    Area PictureIn(Area area) const;
    /// Whether it draws a box of its style's, such as a card, a well or a pill, rather than a glow or nothing.
    bool PaintsBox() const { return style && style->box.IsVisible() && !style->box.glow; }
    /// Whether `object` is a tile: a box that holds pictures or texts but no control, as a locked talent's does, and
    /// so stands for something as a control would; not a bar or a panel under controls, nor a part of one.
    static bool IsTile(const Object& object);

    void Paint(Painter& painter, Area area) const override;
    bool Blocks() const override { return blocks.value_or(style && style->blocks); }

protected:
    void OnLoaded(Loader& loader) override;

private:
    const Style* style = nullptr;
    Asset<Sprite> sprite;
    bool stretch = false;
    /// The border of a nine-slice, in the sprite's units.
    float slice = 0;
    float fill = 1;
    /// Fills clockwise from the top, not from the left.
    bool radial = false;
    bool gray = false;
    /// By default as the style says.
    std::optional<bool> blocks;
};

/// The largest area of the sprite's shape in the middle of `area`.
Area FitSprite(const Sprite& sprite, Area area);

} // namespace engine
