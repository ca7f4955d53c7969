/*
 * Finds a rectangle's size and place within the room its parent offers, and its way to the screen.
 * `Place` stores the results of layout, and `ToParent` adds the object's own position, turn and
 * scale to them. Setters only mark the canvas as changed, so many changes cost one layout, and
 * `Size` and `ToScreen` settle it before they read.
 */
#include "engine/ui/Rect.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/UiCodecs.h"

namespace engine {
namespace {

// Climbs to the nearest canvas and multiplies the steps on the way back down. It reads stored
// places without settling, so callers settle first.
Transform2 SpaceOf(const Object& object) {
    if (const auto canvas = object.GetComponent<Canvas>()) return canvas->ToScreen();
    const Transform2 above = object.Parent() ? SpaceOf(*object.Parent()) : Transform2();
    const auto rect = object.GetComponent<Rect>();
    return rect ? above * rect->ToParent() : above;
}

void Settle(const Rect& rect) {
    if (const auto canvas = rect.Owner().GetComponentInParent<Canvas>()) canvas->Settle();
}

} // namespace

REGISTER(Rect, anchor, size, pivot, margin, grow, floats);

Area AnchorShare(Anchor anchor) {
    // In the order of `Anchor`, as x, y, width and height. A width or height of 0 means a point on
    // that axis: `FillTop` is the line {0, 1, 1, 0} along the upper edge.
    constexpr Area kShares[] = {{0.5f, 0.5f}, {0.5f, 1},    {0.5f, 0},       {0, 0.5f},
                                {1, 0.5f},    {0, 1},       {1, 1},          {0, 0},
                                {1, 0},       {0, 0, 1, 1}, {0, 0.5f, 1, 0}, {0.5f, 0, 0, 1},
                                {0, 1, 1, 0}, {0, 0, 1, 0}, {0, 0, 0, 1},    {1, 0, 0, 1}};
    return kShares[static_cast<size_t>(anchor)];
}

Vec2 Rect::Size() const {
    Settle(*this);
    return m_laidOut;
}

void Rect::SetSize(Vec2 newSize) {
    // Setting the same size again causes no layout.
    if (std::exchange(size, newSize) != newSize) Invalidate();
}

void Rect::SetDefaultSize(Vec2 fallback) {
    SetSize({size.x == 0 ? fallback.x : size.x, size.y == 0 ? fallback.y : size.y});
}

void Rect::SetAnchor(Anchor newAnchor) {
    SetAnchors(AnchorShare(newAnchor));
}

void Rect::SetAnchors(Area share) {
    m_share = share;
    Invalidate();
}

void Rect::SetMargin(Insets newMargin) {
    margin = newMargin;
    Invalidate();
}

void Rect::Invalidate() const {
    if (const auto canvas = Owner().GetComponentInParent<Canvas>()) canvas->Invalidate();
}

Transform2 Rect::ToParent() const {
    const Vec3 right = Owner().LocalRotation() * Vec3::Right, up = Owner().LocalRotation() * Vec3::Up;
    const Vec3 scale = Owner().LocalScale() * m_squash;
    return {m_origin + AnchoredPosition(), Vec2{right.x, right.y} * scale.x, Vec2{up.x, up.y} * scale.y};
}

Transform2 Rect::ToScreen() const {
    Settle(*this);
    return SpaceOf(Owner());
}

Area Rect::ScreenArea() const {
    const Transform2 toScreen = ToScreen();
    return toScreen.Bounds(LocalArea());
}

void Rect::CenterOn(Vec2 screenPoint) {
    // Measured first, because this settles the canvas and `SpaceOf` then reads current places. The
    // object must have a parent.
    const Vec2 now = ScreenArea().Center();
    const Transform2 parent = SpaceOf(*Owner().Parent());
    if (parent.Determinant() != 0)
        SetAnchoredPosition(AnchoredPosition() + parent.Inverse(screenPoint) - parent.Inverse(now));
}

std::optional<Vec2> Rect::MeasureContent(float width) const {
    // The first widget with an answer decides, in the order of the components.
    for (const auto& component : Owner().Components()) {
        const Widget* widget = Cast<Widget>(component.get());
        if (const auto measured = widget ? widget->Measure(width) : std::nullopt) return measured;
    }
    return std::nullopt;
}

Vec2 Rect::Resolve(Vec2 room, std::array<bool, 2> filled) const {
    // 0 stands for an axis that is still open.
    const auto given = [](float room, float share, bool filled, float own) {
        // A share of endless room would be endless too, so the rectangle's own size is used.
        if (std::isinf(room)) return own;
        return filled ? room : share > 0 ? room * share : own;
    };
    const Area share = Anchors();
    Vec2 result{given(room.x, share.width, filled[0], size.x), given(room.y, share.height, filled[1], size.y)};
    if (result.x != 0 && result.y != 0) return result;

    // An open height is measured for the width already known, as wrapped text needs. Without
    // content the room itself is taken, or 0 where it is infinite.
    const Vec2 content = MeasureContent(result.x != 0 ? result.x : room.x)
                             .value_or(Vec2{std::isinf(room.x) ? 0 : room.x, std::isinf(room.y) ? 0 : room.y});
    if (result.x == 0) result.x = std::min(content.x, room.x);
    if (result.y == 0) result.y = std::min(content.y, room.y);
    return result;
}

Vec2 Rect::Preferred(Vec2 room) const {
    // With 100 offered, margins of 20 and content of 50, `Resolve` sees 80 and the answer is 70.
    return Resolve(room - margin.Total(), {}) + margin.Total();
}

void Rect::Place(Area room, std::array<bool, 2> filled) {
    room = margin.Inside(room);
    m_laidOut = Resolve(room.Size(), filled);
    const Area share = Anchors();
    const Vec2 free = room.Size() - m_laidOut;
    // A point anchor shares out the free room: at 1, a width of 20 in 100 starts at 80 and touches
    // the right edge. A stretched axis counts from the whole room: a share from 0.25 with width
    // 0.5 starts at 25 and is 50 wide. A filled axis has no free room, so it starts at 0.
    const Vec2 offset{(share.width > 0 && !filled[0] ? room.width : free.x) * share.x,
                      (share.height > 0 && !filled[1] ? room.height : free.y) * share.y};
    m_origin = room.Min() + offset + m_laidOut * pivot;
}

} // namespace engine
