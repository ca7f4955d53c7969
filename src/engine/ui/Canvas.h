#pragma once

#include "engine/ui/Widget.h"

namespace engine {

enum class CanvasSpace {
    /// Covers the screen, over the cameras' picture.
    Screen,
    /// Covers the screen, behind the cameras' picture.
    Backdrop,
    /// Faces the main camera at its object's place in the world, under the screen's canvases. It takes no input, and is
    /// laid out only when it is drawn.
    World
};

constexpr auto EnumNames(CanvasSpace) {
    return std::to_array<std::string_view>({"screen", "backdrop", "world"});
}

/// The root of a piece of interface: it lays out and paints the objects below it, parents first and siblings in order.
/// A canvas below another is still a root of its own.
class Canvas final : public Widget {
    COMPONENT(Canvas, Widget);

public:
    /// The running canvases of a space, in the order they are painted.
    static std::vector<Canvas*> All(CanvasSpace space);

    Transform2 ToScreen() const;
    /// Lays out what is below it, if anything has changed.
    void Settle();
    void Invalidate() { m_settled = false; }
    /// The topmost object with a widget that blocks at a screen point.
    Ref<Object> Hit(Vec2 screenPoint);
    void PaintAll(Painter& painter);

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    CanvasSpace space = CanvasSpace::Screen;
    /// Canvases with a higher one are painted later.
    int order = 0;

    bool m_settled = false;
    uint32_t m_settledTree = 0;
    Vec2 m_settledScreen;
    RosterSeat m_seat;
};

} // namespace engine
