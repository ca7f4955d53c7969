/*
 * Keeps a value within its range and draws it as a share of the track. Drags and range changes go
 * through `SetValue`, which fires only on a change; loading uses `SetValueSilently`, so content's
 * starting value raises no event.
 */
#include "engine/ui/widgets/Slider.h"

#include "engine/content/Register.h"
#include "engine/render/paint/Painter.h"

namespace engine {

REGISTER(Slider, min, max, value, wholeNumbers, onChanged, SetValue);

void Slider::OnLoaded(Loader& loader) {
    Super::OnLoaded(loader);
    SetValueSilently(value);
}

void Slider::SetValueSilently(float newValue) {
    // NaN has no place in a range and becomes the minimum. With the bounds reversed, such as 5 to
    // 3, the upper one is taken as 5, so the result is 5.
    value = std::isnan(newValue)
                ? min
                : Math::Clamp(wholeNumbers ? Math::Round(newValue) : newValue, min, std::max(min, max));
}

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueSilently(newValue);
    if (value != before) onChanged.Fire(value);
}

void Slider::SetRange(float newMin, float newMax) {
    min = newMin;
    max = newMax;
    SetValue(value);
}

void Slider::OnDrag(const PointerState& pointer) {
    if (!Interactable()) return;
    const Vec2 point = GetRect().ToScreen().Inverse(pointer.position);
    const Area track = style->padding.Inside(GetRect().LocalArea());
    // On a track from 10 to 210 a point at 60 is a quarter along, which in a range of 0 to 8 gives
    // 2.
    SetValue(Math::Lerp(min, max, Math::InverseLerp(track.x, track.Max().x, point.x)));
}

void Slider::Paint(Painter& painter, Area area) const {
    const Area track = style->padding.Inside(area);
    painter.DrawBox(track, style->box);
    Area filled = track.Inset(style->box.outline);
    filled.width *= Share();
    if (style->fill) {
        const Color outer = painter.Tint();
        painter.SetTint(outer * color);
        painter.DrawBox(filled, style->fill->box);
        painter.SetTint(outer);
    }
    if (style->handle)
        painter.DrawBox(Area::Around({filled.Max().x, track.Center().y}, style->handle->size), style->handle->box);
}

} // namespace engine
