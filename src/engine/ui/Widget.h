#pragma once

#include "engine/math/Color.h"
#include "engine/ui/Rect.h"

namespace engine {

class Painter;
enum class Key;
struct InputEvent;

/// The pointer, as a widget is told of it. Positions are screen points.
struct PointerState {
    Vec2 position;
    /// Since the last event.
    Vec2 delta;
};

/// A component that the interface lays out, paints or hands the pointer to. Each virtual has a neutral default.
class Widget : public Component {
    COMPONENT(Widget, Component);

public:
    static constexpr bool kMakesObject = true;
    using Requires = Rect;

    Rect& GetRect() const;

    virtual Color GetColor() const { return color; }
    virtual void SetColor(Color newColor) { color = newColor; }
    float Alpha() const { return GetColor().a; }
    void SetAlpha(float alpha) { SetColor(GetColor().WithAlpha(alpha)); }

    // Layout.

    /// The size of its content when it may be this wide; nothing if it has no size of its own.
    virtual std::optional<Vec2> Measure(float width) const { return std::nullopt; }
    /// Places the `Items` inside `area` and returns true, or leaves them to their anchors.
    virtual bool Arrange(Area area) { return false; }

    // Painting, which changes nothing.

    virtual void Paint(Painter& painter, Area area) const {}
    /// After the children.
    virtual void PaintOver(Painter& painter, Area area) const {}
    /// Multiplies the colours of this object and all below it.
    virtual Color TreeTint() const { return Color::White; }
    /// Whether children are neither shown nor hit outside its rectangle.
    virtual bool Clips() const { return false; }

    // The pointer. It hits the topmost widget that `Blocks`. A press goes to the nearest object at or above that one
    // which `TakesPress`, and a drag or the wheel to the nearest that takes those.

    virtual bool Blocks() const { return TakesPress() || TakesDrag({}); }
    /// Whether the pointer goes through this object and all below it.
    virtual bool LetsThrough() const { return false; }
    virtual bool TakesPress() const { return false; }
    /// `direction` is zero when the question is whether it ever does.
    virtual bool TakesDrag(Vec2 direction) const { return false; }
    /// Whether a press makes it the selected object.
    virtual bool IsSelectable() const { return false; }

    virtual void OnPointerEnter(const PointerState& pointer) {}
    virtual void OnPointerExit(const PointerState& pointer) {}
    virtual void OnPointerDown(const PointerState& pointer) {}
    virtual void OnPointerUp(const PointerState& pointer) {}
    /// After `OnPointerUp`, if the pointer is still over it and no drag took the press away.
    virtual void OnClick() {}
    virtual void OnDrag(const PointerState& pointer) {}
    virtual void OnDragEnd() {}
    /// Returns whether it was used.
    virtual bool OnWheel(float notches) { return false; }
    /// Every frame while it is selected, and each key and text event meanwhile.
    virtual void OnSelectedFrame() {}
    virtual void OnKeyboard(const InputEvent& event) {}
    /// Whether, while selected, it keeps the keys to itself, so that no shortcut takes them.
    virtual bool TypesText() const { return false; }
    /// Whether a press of the key is a click on it, while a tap at its middle would reach it.
    virtual bool AnswersKey(Key key) const { return false; }

protected:
    /// The active children that have a rectangle and do not float.
    std::vector<Rect*> Items() const;

    Color color = Color::White;

private:
    mutable Ref<Rect> m_rect;
};

/// Calls `visit` with each enabled widget on the object.
template <class Visitor>
void ForEachWidget(const Object& object, Visitor&& visit) {
    for (size_t i = 0; i < object.Components().size(); ++i) {
        Widget* widget = Cast<Widget>(object.Components()[i].get());
        if (widget && widget->Enabled()) visit(*widget);
    }
}

template <class Test>
bool AnyWidget(const Object& object, Test&& test) {
    bool any = false;
    ForEachWidget(object, [&](Widget& widget) { any = any || std::invoke(test, widget); });
    return any;
}

} // namespace engine
