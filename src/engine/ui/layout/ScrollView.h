#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Style.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A window on its first child, which may be longer than it. It scrolls by drag, with inertia, by the wheel and by its
/// bar. The scroll position is the content's anchored position: zero shows its top, or its left.
class ScrollView final : public Widget {
    COMPONENT(ScrollView, Widget);

public:
    /// How far it has scrolled, in design units, from 0 to `Range`.
    float Offset() const;
    void SetOffset(float offset);
    float Range() const;
    /// The same from 0 to 1.
    float Progress() const { return Range() > 0 ? Offset() / Range() : 0; }
    void SetProgress(float share) { SetOffset(share * Range()); }
    bool IsDragged() const { return m_dragging; }
    /// Puts the middle of a descendant as near to its own middle as it can.
    void ScrollTo(const Rect& descendant);
    /// Puts the start of a descendant, its top or its left edge, as near to its own start as it can.
    void ScrollToStart(const Rect& descendant);
    /// While it is locked, only code scrolls it.
    void SetLocked(bool locked) { m_locked = locked; }

    Event<float> onScrolled;

    bool Arrange(Area area) override;
    void PaintOver(Painter& painter, Area area) const override;
    bool Clips() const override { return true; }
    bool TakesPress() const override { return true; }
    bool TakesDrag(Vec2 direction) const override;
    void OnPointerDown(const PointerState& pointer) override;
    void OnDrag(const PointerState& pointer) override;
    void OnDragEnd() override { m_dragging = m_onBar = false; }
    bool OnWheel(float notches) override;

protected:
    void OnAfterFrame() override;
    void OnDeactivated() override;

private:
    /// The way the content moves as the offset grows.
    Vec2 Axis() const { return horizontal ? Vec2{-1, 0} : Vec2{0, 1}; }
    void Move(float offset);
    Area BarTrack(Area area) const;

    bool horizontal = false;
    bool bar = true;
    /// Whether content that is shorter than the window stands in its middle.
    bool centered = false;

    Ref<Rect> m_content;
    float m_viewLength = 0, m_range = 0;
    /// In design units a second.
    float m_velocity = 0;
    float m_draggedThisFrame = 0;
    bool m_dragging = false, m_onBar = false, m_locked = false;
};

} // namespace engine
