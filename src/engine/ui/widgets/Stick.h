#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Style.h"
#include "engine/ui/Widget.h"

namespace engine {

/// The on-screen stick. A press anywhere in its rectangle plants it there; the direction keys hold it too.
class Stick final : public Widget {
    COMPONENT(Stick, Widget);

public:
    /// The first running stick. May be empty.
    static Ref<Stick> Current();

    /// With y up, and at most of length one. Zero while it is let go.
    Vec2 Value() const;
    /// From a press until it is let go, moved or not, and while a direction key is held.
    bool IsTouch() const { return m_planted || Value() != Vec2::Zero; }
    /// How far from where it was planted the pointer gives a full value, in design units.
    float Reach() const { return style->size.x / 2; }
    /// Where its ring and knob are drawn on the screen: where it was planted, else where it waits.
    std::vector<Area> DrawnAreas() const;
    /// Where its ring waits on the screen while it is let go.
    Area RestArea() const;

    /// As the value leaves zero, in each frame that it is not zero, and as it returns.
    Event<> onMoveStart;
    Event<Vec2> onMove;
    Event<> onMoveEnd;

    void Paint(Painter& painter, Area area) const override;
    bool TakesPress() const override { return true; }
    bool TakesDrag(Vec2) const override { return true; }
    void OnPointerDown(const PointerState& pointer) override;
    void OnDrag(const PointerState& pointer) override;
    void OnPointerUp(const PointerState& pointer) override { LetGo(); }

protected:
    void OnActivated() override;
    void OnFrame() override;
    void OnDeactivated() override;

private:
    void LetGo();
    Vec2 RestIn(Area area) const { return Vec2{area.Center().x, area.y} + rest; }
    /// Its ring, and its knob if its style has one, within `area`, its rectangle.
    std::pair<Area, std::optional<Area>> Parts(Area area) const;

    const Style* style = &Style::Named("stick");
    /// Where it waits, above the middle of its rectangle's lower edge.
    Vec2 rest{0, 190};
    /// It stays there, and a press pushes it instead of planting it.
    bool fixed = false;
    /// The share of its reach within which the pointer counts as not moved.
    float deadZone = 0.08f;

    std::optional<Vec2> m_planted;
    Vec2 m_pointed;
    bool m_moving = false;
    RosterSeat m_seat;
};

} // namespace engine
