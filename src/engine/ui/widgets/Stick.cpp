/*
 * Turns a press and its drags, or else the direction keys, into a direction reported each frame.
 * The pointer handlers only store the hub `m_planted`, in the rectangle's own units, and the push
 * `m_pointed`; `OnFrame` compares with the last frame through `m_moving` and fires the events.
 * Activation joins the shared roster from which `Current` picks, and deactivation leaves it.
 */
#include "engine/ui/widgets/Stick.h"

#include "engine/core/State.h"
#include "engine/input/Input.h"
#include "engine/render/paint/Painter.h"
#include "engine/ui/UiCodecs.h"

namespace engine {

REGISTER(Stick, style, rest, fixed, deadZone, onMoveStart, onMoveEnd);

Ref<Stick> Stick::Current() {
    Ref<Stick> first;
    State<Roster<Stick>>().ForEach([&](Stick& stick) {
        if (!first) first = &stick;
    });
    return first;
}

void Stick::OnActivated() {
    State<Roster<Stick>>().Add(*this, m_seat);
}

void Stick::OnDeactivated() {
    State<Roster<Stick>>().Remove(m_seat);
    LetGo();
    // A start already reported gets its end here rather than waiting for another frame.
    if (std::exchange(m_moving, false)) onMoveEnd.Fire();
}

Vec2 Stick::Value() const {
    if (!IsRunning()) return {};
    // Within the dead zone the keys take over; beyond it the push is not rescaled, so 0.1 stays
    // 0.1.
    return m_pointed.Length() > deadZone ? m_pointed : Input::KeyDirection();
}

void Stick::OnPointerDown(const PointerState& pointer) {
    m_planted = GetRect().ToScreen().Inverse(pointer.position);
    if (!fixed) return;
    // A fixed stick measures from its resting place, so the press alone is already a push.
    m_planted = RestIn(GetRect().LocalArea());
    OnDrag(pointer);
}

void Stick::OnDrag(const PointerState& pointer) {
    if (!m_planted) return;
    // With a ring 200 wide the reach is 100: 50 away gives 0.5, and 300 away is cut to 1.
    const Vec2 offset = (GetRect().ToScreen().Inverse(pointer.position) - *m_planted) / Reach();
    m_pointed = offset.Length() > 1 ? offset.Normalized() : offset;
}

void Stick::LetGo() {
    m_planted.reset();
    m_pointed = {};
}

void Stick::OnFrame() {
    const Vec2 value = Value();
    const bool moving = value != Vec2::Zero;
    if (std::exchange(m_moving, moving) != moving) (moving ? onMoveStart : onMoveEnd).Fire();
    if (moving) onMove.Fire(value);
}

std::pair<Area, std::optional<Area>> Stick::Parts(Area area) const {
    const Vec2 hub = m_planted.value_or(RestIn(area));
    std::optional<Area> knobArea;
    // At full push a knob 80 wide on a ring 200 wide sits 80 from the hub, so a quarter of it
    // passes the ring's edge.
    if (const Style* knob = style->handle)
        knobArea = Area::Around(hub + Value() * (Reach() - knob->size.x / 4), knob->size);
    return {Area::Around(hub, style->size), knobArea};
}

std::vector<Area> Stick::DrawnAreas() const {
    const Rect& rect = GetRect();
    const Transform2 toScreen = rect.ToScreen();
    const auto [ring, knob] = Parts(rect.LocalArea());
    std::vector<Area> drawn{toScreen.Bounds(ring)};
    if (knob) drawn.push_back(toScreen.Bounds(*knob));
    return drawn;
}

Area Stick::RestArea() const {
    const Rect& rect = GetRect();
    return rect.ToScreen().Bounds(Area::Around(RestIn(rect.LocalArea()), style->size));
}

void Stick::Paint(Painter& painter, Area area) const {
    const auto [ring, knob] = Parts(area);
    painter.DrawBox(ring, style->box);
    if (knob) painter.DrawBox(*knob, style->handle->box);
}

} // namespace engine
