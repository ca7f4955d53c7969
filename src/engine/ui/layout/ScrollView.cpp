/*
 * Scrolls one child by changing its anchored position along Axis. Arrange measures the content and
 * sets the range that Move clamps to. Drag, wheel, inertia and the public setters all end in Move,
 * which fires onScrolled. A drag moves the content at once and also adds to a sum for the frame,
 * from which OnAfterFrame works out the speed that carries the list on after release.
 */
#include "engine/ui/layout/ScrollView.h"

#include "engine/content/Register.h"
#include "engine/core/Time.h"
#include "engine/render/paint/Painter.h"

namespace engine {
namespace {

constexpr float kWheelStep = 110;
/// The share of its speed that a flung list keeps over a second.
constexpr float kSpeedKept = 0.06f;
constexpr float kSlowest = 8;
/// How quickly the measured speed follows the finger, per second.
constexpr float kSpeedResponse = 20;
constexpr float kBarWidth = 8, kBarReach = 8, kShortestBar = 48;

} // namespace

REGISTER(ScrollView, horizontal, bar, centered, onScrolled);

float ScrollView::Offset() const {
    return m_content ? Vec2::Dot(m_content->AnchoredPosition(), Axis()) : 0;
}

float ScrollView::Range() const {
    GetRect().Size(); // settles the layout
    return m_range;
}

void ScrollView::SetOffset(float offset) {
    // Ends a fling, which would otherwise carry the content on from the new place in the next
    // frame.
    m_velocity = 0;
    Move(Math::Clamp(offset, 0.0f, Range()));
}

void ScrollView::Move(float offset) {
    offset = Math::Clamp(offset, 0.0f, m_range);
    // A move that the clamp cancels stops here, so pushing against either end fires no event.
    if (!m_content || offset == Offset()) return;
    m_content->SetAnchoredPosition(Axis() * offset);
    onScrolled.Fire(m_range > 0 ? offset / m_range : 0);
}

void ScrollView::ScrollTo(const Rect& descendant) {
    const Transform2 toScreen = GetRect().ToScreen();
    // A transform scaled to nothing has no inverse.
    if (toScreen.Determinant() == 0) return;
    // An item 100 below the middle gives a difference of (0, 100), and along the vertical Axis (0,
    // 1) that is 100 more to scroll.
    SetOffset(Offset() +
              Vec2::Dot(GetRect().LocalArea().Center() - toScreen.Inverse(descendant.ScreenArea().Center()), Axis()));
}

void ScrollView::ScrollToStart(const Rect& descendant) {
    const Transform2 toScreen = GetRect().ToScreen();
    if (toScreen.Determinant() == 0) return;
    // The top left corner: y is up.
    const auto start = [](Area area) { return Vec2{area.x, area.Max().y}; };
    const Area item = descendant.ScreenArea();
    SetOffset(Offset() + Vec2::Dot(start(GetRect().LocalArea()) - toScreen.Inverse(start(item)), Axis()));
}

bool ScrollView::Arrange(Area area) {
    const std::vector<Rect*> items = Items();
    m_content = items.empty() ? nullptr : items.front();
    m_viewLength = horizontal ? area.width : area.height;
    m_range = 0;
    if (!m_content) return true;

    // The room is endless along the scroll, so that the content reports its full length and not
    // one squeezed into the window.
    const float length = horizontal ? m_content->Preferred({Math::kInfinity, area.height}).x
                                    : m_content->Preferred({area.width, Math::kInfinity}).y;
    m_range = std::max(length - m_viewLength, 0.0f);
    const float lead = centered ? std::max(m_viewLength - length, 0.0f) / 2 : 0;
    m_content->Place(horizontal ? Area{area.x + lead, area.y, length, area.height}
                                : Area{area.x, area.Max().y - lead - length, area.width, length},
                     {true, true});
    // The offset may lie past a range that has just shrunk. It is set directly here, so a layout
    // does not fire onScrolled.
    m_content->SetAnchoredPosition(Axis() * Math::Clamp(Offset(), 0.0f, m_range));
    return true;
}

Area ScrollView::BarTrack(Area area) const {
    return horizontal ? Area{area.x, area.y, area.width, kBarWidth}
                      : Area{area.Max().x - kBarWidth, area.y, kBarWidth, area.height};
}

void ScrollView::PaintOver(Painter& painter, Area area) const {
    if (!bar || m_range <= 0) return;
    // The bar is to the window as the window is to the content: 400 shown of 1600 gives 400 * 400
    // / 1600 = 100. Very long content stops at kShortestBar.
    const float length = std::max(m_viewLength * m_viewLength / (m_viewLength + m_range), kShortestBar);
    const float start = (m_viewLength - length) * Math::Clamp01(Offset() / m_range);
    const Area track = BarTrack(area);
    painter.DrawBox(horizontal ? Area{track.x + start, track.y, length, kBarWidth}
                               : Area{track.x, track.Max().y - start - length, kBarWidth, length},
                    Style::Named("scrollBar").box);
}

bool ScrollView::TakesDrag(Vec2 direction) const {
    if (m_locked) return false;
    // The larger part of the movement decides; an exact diagonal counts as vertical.
    return direction == Vec2::Zero || (std::abs(direction.x) > std::abs(direction.y)) == horizontal;
}

void ScrollView::OnPointerDown(const PointerState& pointer) {
    m_velocity = 0;
    const Vec2 point = GetRect().ToScreen().Inverse(pointer.position);
    // The negative inset widens the thin track, so that a press just beside the bar still takes
    // hold of it.
    m_onBar = bar && BarTrack(GetRect().LocalArea()).Inset(-kBarReach).Contains(point);
}

void ScrollView::OnDrag(const PointerState& pointer) {
    const float scale = GetRect().ToScreen().Scale();
    if (scale == 0 || m_viewLength <= 0) return;
    const float distance = Vec2::Dot(pointer.delta, Axis()) / scale;
    m_dragging = true;
    // The bar runs against the content and covers more of it: with 400 shown of 1600, 10 units of
    // bar scroll 40. Nothing goes into the frame's sum, so letting go of the bar leaves no fling.
    if (m_onBar) return Move(Offset() - distance * (m_viewLength + m_range) / m_viewLength);
    m_draggedThisFrame += distance;
    Move(Offset() + distance);
}

bool ScrollView::OnWheel(float notches) {
    if (!m_locked) SetOffset(Offset() - notches * kWheelStep);
    // Counts as used whenever there is something to scroll, even at an end or while locked.
    return m_range > 0;
}

void ScrollView::OnAfterFrame() {
    const float seconds = Time::UnscaledDelta();
    // Emptied every frame, so that each speed comes from one frame's movement alone.
    const float dragged = std::exchange(m_draggedThisFrame, 0);
    if (m_dragging && seconds > 0) {
        // At 60 frames a second the weight is 20 / 60, so a third of the difference closes each
        // frame. A finger held still before release thus brings the speed down.
        m_velocity = Math::Lerp(m_velocity, dragged / seconds, kSpeedResponse * seconds);
    } else if (std::abs(m_velocity) > kSlowest) {
        Move(Offset() + m_velocity * seconds);
        // The power makes the slowing the same at any frame rate: after half a second about a
        // quarter of the speed is left.
        m_velocity *= std::pow(kSpeedKept, seconds);
    }
}

void ScrollView::OnDeactivated() {
    m_velocity = 0;
    OnDragEnd();
}

} // namespace engine
