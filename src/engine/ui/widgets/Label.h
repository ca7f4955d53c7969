#pragma once

#include "engine/render/paint/TextLayout.h"
#include "engine/ui/Style.h"
#include "engine/ui/Widget.h"

namespace engine {

/// Shows a rich text, on its style's box if that has one. It wraps, then shrinks to fit. Setting a text is cheap: it is
/// shaped only when it has to be measured or painted.
class Label final : public Widget {
    COMPONENT(Label, Widget);

public:
    /// Says how a `key` becomes a text, and has every label follow it. Call it again when the language has changed.
    static void SetTranslator(std::function<std::string(std::string_view key)> translate);

    const std::string& Text() const { return text; }
    /// The label then no longer follows its key.
    void SetText(std::string newText);
    /// Shows the key's text, now and after every change of language.
    void SetKey(std::string newKey);
    /// With `withBox` false only the style's lettering is used, as for the caption of a control.
    void SetStyle(const Style& newStyle, bool withBox = true);
    void SetAlign(Anchor newAlign) { align = newAlign; }
    Anchor Align() const { return align; }

    Color GetColor() const override { return m_ownColor.value_or(style->textColor * color); }
    void SetColor(Color newColor) override { m_ownColor = newColor; }

    /// Whether the text does not fit even when shrunk, or has a character that no font has.
    bool Overflows() const;
    bool HasMissingGlyphs() const { return Layout().HasMissingGlyphs(); }
    /// Whether it paints a box of its own, on which an empty text would show as a blank pill or card.
    bool PaintsBox() const { return m_withBox && style->box.IsVisible(); }

    /// Where each line of its text stands on the screen.
    std::vector<Area> ScreenLines() const;

    std::optional<Vec2> Measure(float width) const override;
    /// Its size within `width` with its letters at `share` of their size, as when it is shrunk to fit.
    std::optional<Vec2> Measure(float width, float share) const;
    void Paint(Painter& painter, Area area) const override;

protected:
    void OnLoaded(Loader& loader) override;

private:
    void Show(std::string newText);
    void Reshape();
    float FontSize() const { return fontSize > 0 ? fontSize : style->fontSize; }
    Insets Padding() const { return m_withBox ? style->padding : Insets(); }
    const TextLayout& Layout() const;
    const TextLayout::Placed& Placed(Area area) const;

    const Style* style = &Style::Named("body");
    std::string text;
    std::string key;
    /// 0 for the style's.
    float fontSize = 0;
    Anchor align = Anchor::Center;
    bool wrap = true;

    bool m_withBox = true;
    std::optional<Color> m_ownColor;
    mutable std::optional<TextLayout> m_layout;
    mutable std::optional<TextLayout::Placed> m_placed;
    mutable Area m_placedIn;
};

} // namespace engine
