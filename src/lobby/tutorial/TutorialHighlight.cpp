#include "lobby/tutorial/TutorialHighlight.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Rect.h"
#include "engine/ui/widgets/Control.h"
#include "engine/ui/widgets/Label.h"

namespace game {
namespace {

// In design units.
constexpr float kFrameMargin = 8;
/// Between the frame and the hint, where the hand is.
constexpr float kHandRoom = 124;
/// How far the hint may stand off to leave the controls near the target in sight, and in what steps.
constexpr float kFarthest = 480, kStep = 24;
/// What a step away from the target costs, against hiding a whole control; and standing above it.
constexpr float kStepCost = 0.04f, kAboveCost = 0.05f;
/// Backdrops larger than this share of the screen are not what the hint should keep clear of.
constexpr float kLargestShare = 0.2f;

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

/// What the hint should leave in sight: controls and texts, but not backdrops that fill much of the screen.
void CollectInSight(const Object& object, const Object& skipped, float largest, std::vector<Area>& found) {
    if (!object.ActiveSelf() || &object == &skipped) return;
    const Ref<Rect> rect = object.GetComponent<Rect>();
    const bool isControl = static_cast<bool>(object.GetComponent<Control>());
    const Ref<Label> label = object.GetComponent<Label>();
    if (rect && (isControl || (label && !label->Text().empty()))) {
        const Area area = rect->ScreenArea();
        if (!area.IsEmpty() && area.width * area.height <= largest) found.push_back(area);
        // A control's caption and icon are part of it.
        if (isControl) return;
    }
    for (int i = 0; i < object.ChildCount(); ++i) CollectInSight(object.Child(i), skipped, largest, found);
}

/// How much of what is in sight `hint` would hide: a whole control or text counts 1.
float Hidden(Area hint, std::span<const Area> inSight) {
    float hidden = 0;
    for (const Area& area : inSight) {
        const Area covered = hint.Intersect(area);
        if (!covered.IsEmpty()) hidden += covered.width * covered.height / (area.width * area.height);
    }
    return hidden;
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

    const Placement placement = Place(control, middle, size);
    const float side = placement.isAbove ? 1.0f : -1.0f;
    const float edge = middle.y + side * size.y / 2;
    hand->SetAnchoredPosition({middle.x, edge});
    hand->Owner().SetLocalRotation(Quat::Euler(0, 0, placement.isAbove ? 180 : 0));
    hint->SetAnchoredPosition({0, edge + side * (kHandRoom + placement.offset + hint->Size().y / 2)});
}

void TutorialHighlight::FitHint() {
    const Ref<Label> label = hint->GetComponent<Label>();
    if (!label) return;
    if (m_widestHint <= 0) m_widestHint = hint->Size().x;
    const std::optional<Vec2> measured = label->Measure(m_widestHint);
    const float width = measured ? std::min(std::ceil(measured->x), m_widestHint) : m_widestHint;
    if (width != hint->Size().x) hint->SetSize({width, 0});
}

TutorialHighlight::Placement TutorialHighlight::Place(const Rect& control, Vec2 middle, Vec2 size) {
    FitHint();
    const Rect& own = *GetComponent<Rect>();
    const Area screen = own.ScreenArea();
    const Vec2 hintSize = hint->Size();
    const Area target = control.ScreenArea();
    if (target == m_placedFor && screen == m_placedIn && hintSize == m_placedHint) return m_placement;
    m_placedFor = target;
    m_placedIn = screen;
    m_placedHint = hintSize;

    std::vector<Area> inSight;
    const float largest = kLargestShare * screen.width * screen.height;
    CollectInSight(Owner().Root(), Owner(), largest, inSight);
    const float pixelsPerUnit = screen.Size().x / own.Size().x;
    const float half = own.Size().y / 2;

    // Below it if they fit, since what a button is about usually stands above it; then wherever hides least.
    m_placement = {middle.y - size.y / 2 - kHandRoom - hintSize.y < -half, 0};
    float best = std::numeric_limits<float>::max();
    for (const bool isAbove : {false, true}) {
        const float side = isAbove ? 1.0f : -1.0f;
        for (float offset = 0; offset <= kFarthest; offset += kStep) {
            const float y = middle.y + side * (size.y / 2 + kHandRoom + offset + hintSize.y / 2);
            if (y - hintSize.y / 2 < -half || y + hintSize.y / 2 > half) break;
            const Area area = Area::Around(screen.Center() + Vec2{0, y} * pixelsPerUnit, hintSize * pixelsPerUnit);
            const float cost = Hidden(area, inSight) + offset / kStep * kStepCost + (isAbove ? kAboveCost : 0.0f);
            if (cost < best) {
                best = cost;
                m_placement = {isAbove, offset};
            }
        }
    }
    return m_placement;
}

} // namespace game
