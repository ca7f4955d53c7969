#pragma once

#include "engine/core/Event.h"
#include "engine/ui/widgets/Control.h"

namespace engine {

/// A value within a range, shown as a filled track and set by dragging.
class Slider : public Control {
    COMPONENT(Slider, Control);

public:
    Slider() : Control("slider") {}

    float Value() const { return value; }
    /// Clamps, and fires `onChanged` if that is a change.
    void SetValue(float newValue);
    void SetValueSilently(float newValue);
    float Min() const { return min; }
    float Max() const { return max; }
    /// Brings the value into the new range.
    void SetRange(float newMin, float newMax);
    void SetMax(float newMax) { SetRange(min, newMax); }
    /// From 0 to 1; 0 if the range is empty.
    float Share() const { return Math::InverseLerp(min, max, value); }

    Event<float> onChanged;

    void Paint(Painter& painter, Area area) const override;
    bool TakesPress() const override { return interactable; }
    bool TakesDrag(Vec2) const override { return interactable; }
    void OnPointerDown(const PointerState& pointer) override { OnDrag(pointer); }
    void OnDrag(const PointerState& pointer) override;

protected:
    using Control::Control;

    void OnLoaded(Loader& loader) override;

private:
    float min = 0, max = 1, value = 0;
    bool wholeNumbers = false;
};

} // namespace engine
