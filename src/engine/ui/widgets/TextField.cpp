/*
 * Edits one line at its end only: typed text is appended and backspace takes the last character,
 * both through `SetText`. The text is laid out anew for each paint, with a blinking caret after it
 * while its object is the selected one.
 */
#include "engine/ui/widgets/TextField.h"

#include "engine/content/Register.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/paint/Painter.h"
#include "engine/text/Text.h"
#include "engine/ui/Pointer.h"

namespace engine {
namespace {

constexpr float kCaretWidth = 3;
// The caret shows for the first half of this and hides for the rest.
constexpr double kBlinkSeconds = 1;

} // namespace

REGISTER(TextField, text, maxLength, secret, onChanged, onSubmit);

void TextField::SetText(std::string newText) {
    // Cutting decoded characters rather than bytes keeps a multi-byte character whole.
    newText = EncodeUtf8(DecodeUtf8(newText).substr(0, maxLength));
    if (std::exchange(text, newText) != newText) onChanged.Fire(newText);
}

void TextField::OnKeyboard(const InputEvent& event) {
    if (event.kind == InputEvent::Kind::Text) SetText(text + event.text);
    if (event.kind != InputEvent::Kind::KeyDown) return;
    if (event.key == Key::Backspace) {
        const std::u32string characters = DecodeUtf8(text);
        // On an empty text the count wraps to the largest value, and `substr` gives an empty
        // string again.
        SetText(EncodeUtf8(characters.substr(0, characters.size() - 1)));
    } else if (event.key == Key::Enter) {
        // Deselects first, so that a listener may select another field without it being undone.
        Pointer::SetSelected({});
        onSubmit.Fire(text);
    }
}

void TextField::Paint(Painter& painter, Area area) const {
    painter.DrawBox(area, style->box);
    area = style->padding.Inside(area);
    const TextLayout layout(secret ? EncodeUtf8(std::u32string(DecodeUtf8(text).size(), U'•')) : text);
    const TextLayout::Placed placed = layout.Place(area, {.size = style->fontSize, .wrap = false, .align = {0, 0.5f}});
    painter.DrawText(placed, {style->textColor});

    if (Pointer::Selected() != &Owner() || std::fmod(Time::Real(), kBlinkSeconds) > kBlinkSeconds / 2) return;
    const Vec2 caret{area.x + layout.Measure(placed.size).x + kCaretWidth, area.Center().y};
    painter.DrawBox(Area::Around(caret, {kCaretWidth, style->fontSize}), {style->textColor, style->textColor});
}

} // namespace engine
