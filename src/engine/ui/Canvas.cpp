/*
 * Keeps the running canvases in one roster per space, and lays out, paints and hit-tests the tree
 * of objects below each. `Canvases` ties this to the frame with a layout step for screen canvases
 * and two painters. Painting and hit tests settle a canvas first as well, which is how backdrop
 * and world canvases get their layout. The walks down the tree stop at a child with a canvas of
 * its own, as that one is reached through its roster.
 */
#include "engine/ui/Canvas.h"

#include "engine/content/Register.h"
#include "engine/core/Engine.h"
#include "engine/core/State.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/paint/Painter.h"
#include "engine/ui/Pointer.h"

namespace engine {
namespace {

/// A design unit in the world, such that a world canvas looks as a screen one does in the game's view, 90 units wide.
constexpr float kWorldUnit = 90.0f / Screen::kDesignWidth;

void PaintSpaces(std::initializer_list<CanvasSpace> spaces) {
    Painter painter;
    for (const CanvasSpace space : spaces) {
        for (Canvas* canvas : Canvas::All(space)) canvas->PaintAll(painter);
    }
}

// The layout step keeps `this`, so the object must stay where it was built for as long as the step
// can run.
struct Canvases {
    Canvases() {
        Pointer::Start();
        Engine::Current().AddStep(Phase::Layout,
                                  [this] { In(CanvasSpace::Screen).ForEach([](Canvas& canvas) { canvas.Settle(); }); });
        Screen::AddPainter(Screen::Stage::BehindCameras, [] { PaintSpaces({CanvasSpace::Backdrop}); });
        Screen::AddPainter(Screen::Stage::OverCameras, [] { PaintSpaces({CanvasSpace::World, CanvasSpace::Screen}); });
    }

    Roster<Canvas>& In(CanvasSpace space) { return bySpace[static_cast<size_t>(space)]; }

    // The enum's value is the index and its names give the size, so a new space needs a name too,
    // or `In` would reach past the end.
    std::array<Roster<Canvas>, EnumNames(CanvasSpace()).size()> bySpace;
};

float PixelsPerDesignUnit() {
    // The smaller ratio lets the whole design fit. With ratios of 2 and 1.5 a unit is 1.5 pixels,
    // and the first axis shows more units than the design has.
    return std::min(Screen::Size().x / Screen::kDesignWidth, Screen::Size().y / Screen::kDesignHeight);
}

bool BelongsToParentCanvas(const Object& child) {
    return child.ActiveSelf() && !child.GetComponent<Canvas>();
}

/// An object without a rectangle passes its parent's on.
void LayOut(const Object& object, Area area) {
    const bool arranged = AnyWidget(object, [&](Widget& widget) { return widget.Arrange(area); });
    for (int i = 0; i < object.ChildCount(); ++i) {
        const Object& child = object.Child(i);
        if (!BelongsToParentCanvas(child)) continue;
        Rect* rect = child.GetComponent<Rect>().Get();
        // A widget that arranged its children has placed them already, so only floating ones are
        // placed here. This must come before `LocalArea`, which is computed from the size that
        // `Place` stores.
        if (rect && (!arranged || rect->Floats())) rect->Place(area);
        LayOut(child, rect ? rect->LocalArea() : area);
    }
}

/// An object's rectangle, and the way from its space to the screen.
struct Placement {
    Transform2 toScreen;
    Area area;

    Placement Of(const Object& child) const {
        const auto rect = child.GetComponent<Rect>();
        return rect ? Placement{toScreen * rect->ToParent(), rect->LocalArea()} : *this;
    }
};

void PaintTree(Painter& painter, const Object& object, const Placement& placed) {
    const Color outerTint = painter.Tint();
    Color tint = outerTint;
    ForEachWidget(object, [&](const Widget& widget) { tint = tint * widget.TreeTint(); });
    // Tints multiply down the tree, so nothing below could show either. The return comes before
    // the painter is touched, which leaves nothing to restore.
    if (tint.a <= 0 || placed.toScreen.Determinant() == 0) return;

    painter.SetTint(tint);
    painter.SetTransform(placed.toScreen);
    ForEachWidget(object, [&](const Widget& widget) { widget.Paint(painter, placed.area); });

    // The clip is set after the object's own `Paint`, so it cuts the children alone, and nested
    // clips can only shrink. A turned object clips to the upright box around it.
    const Area outerClip = painter.Clip();
    if (AnyWidget(object, &Widget::Clips)) painter.SetClip(outerClip.Intersect(placed.toScreen.Bounds(placed.area)));
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (const Object& child = object.Child(i); BelongsToParentCanvas(child))
            PaintTree(painter, child, placed.Of(child));
    }
    painter.SetClip(outerClip);

    // Children put back the tint and the clip but not the transform, so it is set again for
    // `PaintOver`.
    painter.SetTransform(placed.toScreen);
    ForEachWidget(object, [&](const Widget& widget) { widget.PaintOver(painter, placed.area); });
    painter.SetTint(outerTint);
}

// Goes through the tree in the reverse of painting: the last child first, and the object itself
// after its children. A child that sticks out of its parent can still be hit, unless the parent
// clips.
Ref<Object> HitTree(Object& object, const Placement& placed, Vec2 point) {
    const bool inside = placed.area.Contains(placed.toScreen.Inverse(point));
    if (AnyWidget(object, &Widget::LetsThrough) || (!inside && AnyWidget(object, &Widget::Clips))) return {};
    for (int i = object.ChildCount() - 1; i >= 0; --i) {
        Object& child = object.Child(i);
        if (const auto hit = BelongsToParentCanvas(child) ? HitTree(child, placed.Of(child), point) : nullptr)
            return hit;
    }
    return inside && AnyWidget(object, &Widget::Blocks) ? &object : nullptr;
}

} // namespace

REGISTER(Canvas, space, order);

std::vector<Canvas*> Canvas::All(CanvasSpace space) {
    std::vector<Canvas*> all;
    State<Canvases>().In(space).ForEach([&](Canvas& canvas) { all.push_back(&canvas); });
    // Stable, so canvases of equal order keep their order in the roster.
    std::ranges::stable_sort(all, {}, &Canvas::order);
    return all;
}

void Canvas::OnActivated() {
    // `OnDeactivated` finds the roster by `space` again, so `space` must not change while the
    // canvas is active.
    State<Canvases>().In(space).Add(*this, m_seat);
}

void Canvas::OnDeactivated() {
    State<Canvases>().In(space).Remove(m_seat);
}

Transform2 Canvas::ToScreen() const {
    if (space != CanvasSpace::World)
        return {Screen::Size() / 2, {PixelsPerDesignUnit(), 0}, {0, PixelsPerDesignUnit()}};
    const Ref<Camera> camera = Camera::Main();
    // A transform without any extent, which `PaintTree` skips because its determinant is 0.
    if (!camera) return {{}, {}, {}};
    const Vec3 point = camera->WorldToScreen(Position());
    const Vec3 scale = Owner().Scale() * (camera->PixelsPerUnit() * kWorldUnit);
    return {{point.x, point.y}, {scale.x, 0}, {0, scale.y}};
}

void Canvas::Settle() {
    if (m_settled && m_settledTree == Owner().TreeVersion() && m_settledScreen == Screen::Size()) return;
    // Noted before the layout runs, so that a widget asking for a rectangle's size meanwhile
    // returns at once instead of starting another layout. An `Invalidate` during the layout still
    // counts for the next call.
    m_settled = true;
    m_settledTree = Owner().TreeVersion();
    m_settledScreen = Screen::Size();
    const bool coversScreen = space != CanvasSpace::World;
    // Screen and backdrop canvases fill this room whatever their own size says, while a world
    // canvas keeps its own size or share.
    GetRect().Place(Area::Around({}, Screen::Size() / PixelsPerDesignUnit()), {coversScreen, coversScreen});
    LayOut(Owner(), GetRect().LocalArea());
}

Ref<Object> Canvas::Hit(Vec2 screenPoint) {
    Settle();
    return HitTree(Owner(), {ToScreen(), GetRect().LocalArea()}, screenPoint);
}

void Canvas::PaintAll(Painter& painter) {
    Settle();
    PaintTree(painter, Owner(), {ToScreen(), GetRect().LocalArea()});
}

} // namespace engine
