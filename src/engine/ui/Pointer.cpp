/*
 * Routes input events to widgets: keys and text to the selected object, pointer events to what
 * lies under the pointer. A press records what was hit, which object takes the press and which
 * becomes selected. Later moves may turn the press into a drag, and the release ends both and may
 * click. `Router` holds this state between events, and updates it before telling a widget, since
 * the answer may change or destroy objects.
 */
#include "engine/ui/Pointer.h"

#include "engine/core/Engine.h"
#include "engine/core/State.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine::Pointer {
namespace {

/// How far a press may wander, in design units, before a list takes it for a drag.
constexpr float kDragThreshold = 14;

// Starts with the object itself and climbs to the root, giving an empty reference if none passes.
// The test may act as well: the wheel is offered outward this way until a widget accepts it.
template <class Test>
Ref<Object> NearestWith(Ref<Object> object, Test test) {
    while (object && !AnyWidget(*object, test)) object = object->Parent();
    return object;
}

/// A widget may destroy or deactivate anything in answer, itself included.
template <class Method, class... Args>
void Tell(Ref<Object> object, Method method, const Args&... args) {
    if (!object) return;
    ForEachWidget(*object, [&](Widget& widget) {
        if (widget.IsRunning()) widget.RunHook("input", [&] { (widget.*method)(args...); });
    });
}

class Router {
public:
    Router() {
        Input::Events(); // so that the input's own step comes first
        Engine::Current().AddStep(Phase::Input, [this] { Run(); });
    }

    Ref<Object> selected;

private:
    void Run() {
        for (const InputEvent& event : Input::Events()) Route(event);
        // Checked after the events, whose handlers may have deactivated it.
        if (selected && !selected->ActiveInHierarchy()) selected = nullptr;
        Tell(selected, &Widget::OnSelectedFrame);
    }

    void Route(const InputEvent& event) {
        using Kind = InputEvent::Kind;
        if (event.kind == Kind::FocusLost || event.kind == Kind::FocusGained) return;
        // While a text widget is selected, keys skip the shortcuts, so typing a letter cannot
        // click a button. A key that did click something is not passed on to the selected object.
        if (event.kind == Kind::KeyDown && !(selected && AnyWidget(*selected, &Widget::TypesText)) &&
            PressShortcut(event.key))
            return;
        if (event.kind == Kind::KeyDown || event.kind == Kind::KeyUp || event.kind == Kind::Text)
            return Tell(selected, &Widget::OnKeyboard, event);

        // Comes first so that hover and drag match this event's position before a press or release
        // is judged by them.
        MoveTo(event.position);
        // A new press first ends one that is still held, without a click.
        if (event.kind == Kind::PointerDown || event.kind == Kind::PointerUp) Release(event.kind == Kind::PointerUp);
        if (event.kind == Kind::PointerDown) Press();
        if (event.kind == Kind::Wheel)
            NearestWith(Hit(m_pointer.position), [&](Widget& widget) { return widget.OnWheel(event.wheel); });
    }

    /// Clicks the one control that answers the key and is not covered, topmost first. Whether there was one.
    static bool PressShortcut(Key key) {
        const std::vector<Canvas*> canvases = Canvas::All(CanvasSpace::Screen);
        for (Canvas* canvas : canvases | std::views::reverse) {
            for (const Ref<Widget>& widget : canvas->Owner().GetComponentsInChildren<Widget>()) {
                if (!widget || !widget->Enabled() || !widget->AnswersKey(key)) continue;
                const Ref<Object> owner(&widget->Owner());
                // A control counts as covered when a press at its centre would go elsewhere. The
                // search then goes on to other controls with the same key.
                if (PressTarget(widget->GetRect().ScreenArea().Center()) != owner) continue;
                Tell(owner, &Widget::OnClick);
                return true;
            }
        }
        return false;
    }

    void MoveTo(Vec2 position) {
        m_pointer = {position, position - m_pointer.position};
        // Looked up even when the pointer has not moved, since objects may have moved beneath it.
        if (const Ref<Object> over = PressTarget(position); over != m_hovered) {
            Tell(std::exchange(m_hovered, over), &Widget::OnPointerExit, m_pointer);
            Tell(m_hovered, &Widget::OnPointerEnter, m_pointer);
        }
        if (m_pointer.delta == Vec2::Zero) return;
        if (m_hit && !m_dragged) ConsiderDrag();
        Tell(m_dragged, &Widget::OnDrag, m_pointer);
    }

    void ConsiderDrag() {
        const Vec2 travel = m_pointer.position - m_pressedAt;
        const Ref<Object> taker = NearestWith(m_hit, [&](const Widget& widget) { return widget.TakesDrag(travel); });
        if (!taker) return;
        // An object that drags what it was itself pressed on starts at once and can still be
        // clicked. Another one, such as a list around a button, must wait for the threshold; the
        // button then gets its `OnPointerUp` and loses the press, so no click follows.
        if (taker != m_pressed) {
            if (travel.Length() < kDragThreshold * Screen::Size().x / Screen::kDesignWidth) return;
            Tell(std::exchange(m_pressed, nullptr), &Widget::OnPointerUp, m_pointer);
        }
        m_dragged = taker;
        // The first drag carries the whole way since the press. After moves of 8 and 9 pixels in
        // one direction, with a threshold of 14, it reports 17 and not 9, so the content does not
        // lag behind the pointer.
        m_pointer.delta = travel;
    }

    void Press() {
        m_pressedAt = m_pointer.position;
        m_hit = Hit(m_pressedAt);
        // May be empty although something was hit. A drag can still begin then, as `ConsiderDrag`
        // starts from `m_hit`.
        m_pressed = NearestWith(m_hit, &Widget::TakesPress);
        // Set before `OnPointerDown`, so a handler's own `SetSelected` has the last word.
        selected = m_pressed && AnyWidget(*m_pressed, &Widget::IsSelectable) ? m_pressed : nullptr;
        Tell(m_pressed, &Widget::OnPointerDown, m_pointer);
    }

    void Release(bool mayClick) {
        const Ref<Object> pressed = std::exchange(m_pressed, nullptr);
        m_hit = nullptr;
        Tell(pressed, &Widget::OnPointerUp, m_pointer);
        Tell(std::exchange(m_dragged, nullptr), &Widget::OnDragEnd);
        // `MoveTo` has just refreshed `m_hovered`, so sliding off a control before letting go
        // cancels the click. If both are empty, `Tell` does nothing.
        if (mayClick && pressed == m_hovered) Tell(pressed, &Widget::OnClick);
    }

    PointerState m_pointer;
    Vec2 m_pressedAt;
    Ref<Object> m_hovered, m_hit, m_pressed, m_dragged;
};

} // namespace

void Start() {
    // The constructor of `Router` adds the input step, so asking for the state is enough.
    State<Router>();
}

Ref<Object> Hit(Vec2 screenPoint) {
    const std::vector<Canvas*> canvases = Canvas::All(CanvasSpace::Screen);
    for (Canvas* canvas : canvases | std::views::reverse) {
        if (const Ref<Object> hit = canvas->Hit(screenPoint)) return hit;
    }
    return {};
}

Ref<Object> PressTarget(Vec2 screenPoint) {
    return NearestWith(Hit(screenPoint), &Widget::TakesPress);
}

Ref<Object> Selected() {
    return State<Router>().selected;
}

void SetSelected(Ref<Object> object) {
    // Tells no widget. An inactive object is dropped again in `Run`, after the frame's events.
    State<Router>().selected = object;
}

} // namespace engine::Pointer
