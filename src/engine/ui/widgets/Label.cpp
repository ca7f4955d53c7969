/*
 * Turns a text or a translated key into shaped lines and paints them. Shaping is lazy and cached
 * in two steps: `Layout` holds the shaped text, `Placed` its lines within the area last asked for.
 * `Show` and `SetStyle` drop both through `Reshape`, which also invalidates the rectangle, since
 * the measured size may change. The translator is shared state, so a new one is pushed to the
 * labels at once.
 */
#include "engine/ui/widgets/Label.h"

#include "engine/core/Scenes.h"
#include "engine/core/State.h"
#include "engine/render/paint/Painter.h"
#include "engine/ui/UiCodecs.h"

namespace engine {
namespace {

// Until one is set, a key is shown as it stands.
struct Translator {
    std::function<std::string(std::string_view)> translate = [](std::string_view key) { return std::string(key); };
};

} // namespace

REGISTER(Label, style, text, key, fontSize, align, wrap, SetText);

void Label::SetTranslator(std::function<std::string(std::string_view)> translate) {
    State<Translator>().translate = std::move(translate);
    for (const Ref<Label>& label : FindComponents<Label>(Search::All)) {
        if (!label->key.empty()) label->SetKey(label->key);
        // The same characters may take another font in the new language.
        label->Reshape();
    }
}

void Label::OnLoaded(Loader&) {
    GetRect().SetDefaultSize(m_withBox ? style->size : Vec2());
    // A key replaces any `text` that content also gave.
    if (!key.empty()) SetKey(key);
}

void Label::SetText(std::string newText) {
    // Otherwise the next `SetTranslator` would put the key's text back.
    key.clear();
    Show(std::move(newText));
}

void Label::SetKey(std::string newKey) {
    key = std::move(newKey);
    Show(State<Translator>().translate(key));
}

void Label::SetStyle(const Style& newStyle, bool withBox) {
    if (style == &newStyle && m_withBox == withBox) return;
    style = &newStyle;
    m_withBox = withBox;
    Reshape();
}

void Label::Show(std::string newText) {
    if (text == newText) return;
    text = std::move(newText);
    Reshape();
}

void Label::Reshape() {
    m_layout.reset();
    m_placed.reset();
    GetRect().Invalidate();
}

const TextLayout& Label::Layout() const {
    if (!m_layout) m_layout.emplace(text);
    return *m_layout;
}

const TextLayout::Placed& Label::Placed(Area area) const {
    if (!m_placed || m_placedIn != area) {
        m_placed = Layout().Place(Padding().Inside(area), {FontSize(), wrap, AnchorShare(align).Center()});
        m_placedIn = area;
    }
    return *m_placed;
}

bool Label::Overflows() const {
    GetRect().Size(); // settles the layout
    return Placed(GetRect().LocalArea()).overflows || HasMissingGlyphs();
}

std::vector<Area> Label::ScreenLines() const {
    const Rect& rect = GetRect();
    rect.Size(); // settles the layout
    const Transform2 toScreen = rect.ToScreen();
    std::vector<Area> lines;
    for (const Area& line : Placed(rect.LocalArea()).lines) lines.push_back(toScreen.Bounds(line));
    return lines;
}

std::optional<Vec2> Label::Measure(float width) const {
    return Measure(width, 1);
}

std::optional<Vec2> Label::Measure(float width, float share) const {
    const Vec2 padding = Padding().Total();
    // Padding comes off before wrapping and is added back after: a width of 300 with 20 of padding
    // wraps at 280. Without `wrap` the width sets no limit.
    return Layout().Measure(FontSize() * share, wrap ? width - padding.x : Math::kInfinity) + padding;
}

void Label::Paint(Painter& painter, Area area) const {
    // Outside the clip nothing is drawn, and the text need not be shaped for it.
    if (painter.GetTransform().Bounds(area).Intersect(painter.Clip()).IsEmpty()) return;
    if (m_withBox) painter.DrawBox(area, style->box);
    painter.DrawText(Placed(area), {GetColor(), style->textOutline, style->box.ink});
}

} // namespace engine
