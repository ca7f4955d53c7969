#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/math/Transform2.h"
#include "engine/ui/Insets.h"

namespace engine {

/// Where in its parent a rectangle is held. The `fill` ones stretch with the parent.
enum class Anchor {
    Center,
    Top,
    Bottom,
    Left,
    Right,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
    Fill,
    FillX,
    FillY,
    FillTop,
    FillBottom,
    FillLeft,
    FillRight
};

constexpr auto EnumNames(Anchor) {
    return std::to_array<std::string_view>({"center", "top", "bottom", "left", "right", "topLeft", "topRight",
                                            "bottomLeft", "bottomRight", "fill", "fillX", "fillY", "fillTop",
                                            "fillBottom", "fillLeft", "fillRight"});
}

/// The share of the parent that an anchor stands for, from the bottom left: a point, a line or all of it.
Area AnchorShare(Anchor anchor);

/// The rectangle of an object below a `Canvas`, in design units with y up. Layout gives it a place, and the object's
/// local position, turn and scale apply on top of that, about the pivot.
class Rect final : public Component {
    COMPONENT(Rect, Component);

public:
    static constexpr bool kMakesObject = true;

    /// As laid out. Settles the canvas first, if it has changed.
    Vec2 Size() const;
    /// 0 leaves an axis automatic: as large as the content, or without content as the parent.
    void SetSize(Vec2 newSize);
    /// Only for the axes that are automatic so far.
    void SetDefaultSize(Vec2 fallback);
    void SetAnchor(Anchor newAnchor);
    /// In place of the named anchor: any share of the parent.
    void SetAnchors(Area share);
    Area Anchors() const { return m_share.value_or(AnchorShare(anchor)); }
    void SetMargin(Insets newMargin);

    /// The offset from where layout put it.
    Vec2 AnchoredPosition() const { return {Owner().LocalPosition().x, Owner().LocalPosition().y}; }
    void SetAnchoredPosition(Vec2 offset) { Owner().SetLocalPosition({offset.x, offset.y, 0}); }

    /// From its own space to screen pixels.
    Transform2 ToScreen() const;
    Area ScreenArea() const;
    /// Moves it so that its middle lies on a screen point.
    void CenterOn(Vec2 screenPoint);

    // For layout and painting.

    /// In its own space, whose origin is the pivot.
    Area LocalArea() const { return Area::Between(-(m_laidOut * pivot), m_laidOut * (Vec2::One - pivot)); }
    Transform2 ToParent() const;
    /// The room it takes, margin included, when offered this much, which may be infinite.
    Vec2 Preferred(Vec2 room) const;
    /// Takes its place in `room`, and all of it along the `filled` axes.
    void Place(Area room, std::array<bool, 2> filled = {});
    bool IsAutomatic(int axis) const { return (axis == 0 ? size.x : size.y) == 0; }
    float Grow() const { return grow; }
    bool Floats() const { return floats; }
    /// A scale for show alone, such as a button's while it is pressed.
    void SetSquash(float scale) { m_squash = scale; }
    float Squash() const { return m_squash; }
    /// Has the canvas laid out again before it is next used.
    void Invalidate() const;

private:
    Vec2 Resolve(Vec2 room, std::array<bool, 2> filled) const;
    std::optional<Vec2> MeasureContent(float width) const;

    Anchor anchor = Anchor::Center;
    Vec2 size;
    Vec2 pivot{0.5f, 0.5f};
    Insets margin;
    /// Its share of the room that is left over in a row or column.
    float grow = 0;
    /// Is anchored to its parent even if that is a row, column, grid or scroll view.
    bool floats = false;

    std::optional<Area> m_share;
    Vec2 m_laidOut;
    /// The pivot's place in the parent's space.
    Vec2 m_origin;
    float m_squash = 1;
};

} // namespace engine
