#include "lobby/tutorial/TutorialHighlight.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Rect.h"
#include "engine/ui/widgets/Control.h"

namespace game {
namespace {

// In design units.
constexpr float kFrameMargin = 8;
/// Between the frame and the hint, where the hand is.
constexpr float kHandRoom = 124;

bool TakesTap(const Rect& rect) {
    const Ref<Object> pressed = Pointer::PressTarget(rect.ScreenArea().Center());
    if (!pressed) return false;
    const Ref<Control> control = pressed->GetComponent<Control>();
    if (control && !control->Interactable()) return false;
    // An empty rectangle is a marker, which stands for the control beside it.
    const Object& object = rect.Owner();
    const bool isMarker = object.ChildCount() == 0 && !object.GetComponent<Widget>();
    return pressed->IsUnder(isMarker ? *object.Parent() : object);
}

Ref<Rect> FindTappable(const Object& parent, std::span<const std::string_view> names) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        const Object& child = parent.Child(i);
        if (!child.ActiveSelf()) continue;
        const bool matches = child.Name() == names.front();
        if (matches && names.size() == 1) {
            if (const Ref<Rect> rect = child.GetComponent<Rect>(); rect && TakesTap(*rect)) return rect;
        } else if (const Ref<Rect> below = FindTappable(child, names.subspan(matches))) {
            return below;
        }
    }
    return {};
}

} // namespace

REGISTER(TutorialHighlight, target, ways, pointer, frame, hand, hint);

void TutorialHighlight::Follow() {
    const Object& root = Owner().Root();
    m_pointed = FindTappable(root, Split(target, '/'));
    hint->SetActive(static_cast<bool>(m_pointed));
    for (const std::string& way : ways) {
        if (!m_pointed) m_pointed = FindTappable(root, Split(way, '/'));
    }
    pointer->SetActive(static_cast<bool>(m_pointed));
    if (m_pointed) PointAt(*m_pointed);
}

void TutorialHighlight::PointAt(const Rect& control) {
    const Rect& own = *GetComponent<Rect>();
    const Area screen = own.ScreenArea();
    const Area area = control.ScreenArea();
    const float unitsPerPixel = own.Size().x / screen.Size().x;
    const Vec2 middle = (area.Center() - screen.Center()) * unitsPerPixel;
    const Vec2 size = area.Size() * unitsPerPixel + Vec2::One * (2 * kFrameMargin);
    frame->SetSize(size);
    frame->SetAnchoredPosition(middle);

    // Below it if they fit, since what a button is about usually stands above it.
    const bool above = middle.y - size.y / 2 - kHandRoom - hint->Size().y < -own.Size().y / 2;
    const float side = above ? 1.0f : -1.0f;
    const float edge = middle.y + side * size.y / 2;
    hand->SetAnchoredPosition({middle.x, edge});
    hand->Owner().SetLocalRotation(Quat::Euler(0, 0, above ? 180 : 0));
    hint->SetAnchoredPosition({0, edge + side * (kHandRoom + hint->Size().y / 2)});
}

} // namespace game
