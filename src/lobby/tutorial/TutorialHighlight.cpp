#include "lobby/tutorial/TutorialHighlight.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "app/navigation/PanelManager.h"
#include "engine/content/Register.h"
#include "engine/render/Screen.h"
#include "engine/text/Text.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Rect.h"
#include "engine/ui/tween/TweenPosition.h"
#include "engine/ui/widgets/Control.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Label.h"

namespace game {
namespace {

// In design units.
constexpr float kFrameMargin = 8;
/// Between the frame and the hint, where the hand is.
constexpr float kHandRoom = 124;
/// How near the hint may come to the screen's sides.
constexpr float kHintMargin = 12;
/// How far the hint may stand off to leave the controls near the target in sight, and in what steps.
constexpr float kFarthest = 480, kStep = 24;
/// What a step away from the target costs, against hiding a whole control; and standing above it.
constexpr float kStepCost = 0.04f, kAboveCost = 0.05f;
/// Backdrops larger than this share of the screen are not what the hint should keep clear of.
constexpr float kLargestShare = 0.2f;
/// The height of a line of body text's letters.
constexpr float kBodyLine = 30;
/// How near the hand's tip may come to the ends of the target's side, and what each step along it costs.
constexpr float kTipInset = 20, kSlideCost = 0.02f;
/// How much narrower than the layout gives it the hint may wrap, and what each narrower width costs: less than hiding
/// a good part of a control.
constexpr std::array kHintShares{1.0f, 0.7f, 0.5f, 0.35f, 0.28f};
constexpr float kNarrowCost = 0.05f;
/// How much smaller its letters may be, as a label shrinks its text to fit, where no width leaves the screen around the
/// target in sight; and what each smaller size costs: more than a narrower width, less than hiding a control.
constexpr std::array kHintTextShares{1.0f, 0.85f, 0.75f, 0.65f};
constexpr float kSmallerTextCost = 0.15f;
/// How far the hint may come nearer than the hand's room, and the hand's tip in over the target past its frame, and in
/// what steps.
constexpr float kDeepest = 32, kHandDeepest = 48, kDepthStep = 16;
/// The hint's steps there, finer, since beside the target it must often fit into a gap between a bar and a panel.
constexpr float kHintDepthStep = 8;
/// How small the hand may be drawn where there is little room around the target, and what each smaller size costs:
/// less than hiding a good part of a control.
constexpr std::array kHandScales{1.0f, 0.8f, 0.65f};
constexpr float kSmallerCost = 0.1f;
/// How much a target may swell or shrink before the hint and the hand are placed again.
constexpr float kPulse = 0.05f;
/// How far the hand should keep from a text or control, beyond its drawing.
constexpr float kHandClearance = 10;
/// What pointing from the left or the right of the target costs, rather than from the hint's side: less than hiding
/// a text.
constexpr float kOtherSideCost = 0.5f;
/// Less than this, across or down, is a brush of a control's edge; more costs at least this share of hiding it.
constexpr float kTouching = 3, kTouchedShare = 1;
/// How far the hand may lean out of upright, and what each step of that costs.
constexpr std::array kLeans{0.0f, 20.0f, -20.0f, 40.0f, -40.0f, 60.0f, -60.0f};
constexpr float kLeanStep = 20, kLeanCost = 0.04f;
/// What the hand's drawing covers, in shares of its picture from the top left: the finger, then the palm and cuff.
constexpr std::array<Area, 2> kHandDrawing{
    {Area::Between({0.34f, 0.05f}, {0.50f, 0.45f}), Area::Between({0.15f, 0.40f}, {0.89f, 0.95f})}};

Area Union(Area a, Area b) {
    return Area::Between({std::min(a.x, b.x), std::min(a.y, b.y)},
                         {std::max(a.Max().x, b.Max().x), std::max(a.Max().y, b.Max().y)});
}

bool Inside(Area inner, Area outer) {
    return inner.Intersect(outer) == inner;
}

/// Whether a target has stayed where it was placed for, but for a pulse or a pixel.
bool Near(Area now, Area then) {
    const Vec2 moved = now.Center() - then.Center(), grown = now.Size() - then.Size();
    return std::abs(moved.x) <= 1 && std::abs(moved.y) <= 1 && std::abs(grown.x) <= kPulse * then.width &&
           std::abs(grown.y) <= kPulse * then.height;
}

/// An empty rectangle is a marker, which stands for the control beside it.
bool IsMarker(const Object& object) {
    return object.ChildCount() == 0 && !object.GetComponent<Widget>() && object.Parent();
}

bool TakesTap(const Rect& rect) {
    const Ref<Object> pressed = Pointer::PressTarget(rect.ScreenArea().Center());
    if (!pressed) return false;
    const Ref<Control> control = pressed->GetComponent<Control>();
    if (control && !control->Interactable()) return false;
    const Object& object = rect.Owner();
    return pressed->IsUnder(IsMarker(object) ? *object.Parent() : object);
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

/// Where to look for what the hint and the hand should leave in sight.
struct Sight {
    /// Backdrops larger than this, in pixels, fill too much of the screen to keep clear of.
    float largest;
    /// The height of a line of body text, in pixels.
    float bodyLine;
};

/// What the hint and the hand should leave in sight: controls, pictures and the lines of texts, a control's own texts
/// too, as far as they show inside `clip`, but not backdrops.
void CollectInSight(const Object& object, const Object& skipped, const Sight& sight, Area clip,
                    std::vector<TutorialHighlight::InSight>& found) {
    if (!object.ActiveSelf() || &object == &skipped) return;
    const Ref<Rect> rect = object.GetComponent<Rect>();
    const Ref<Label> label = object.GetComponent<Label>();
    const auto keep = [&](Area area, float weight, bool isText) {
        const Area shown = area.Intersect(clip);
        if (shown.IsEmpty() || area.width * area.height > sight.largest) return;
        found.push_back({shown, weight * shown.width * shown.height / (area.width * area.height), isText});
    };
    if (rect && object.GetComponent<Control>()) keep(rect->ScreenArea(), 1, false);
    // A picture, such as a map's portal or a box on sale, is what the player looks at too; a box or a backdrop is not.
    if (const Ref<Image> image = object.GetComponent<Image>(); rect && image) {
        if (const Area picture = image->PictureIn(rect->ScreenArea()); !picture.IsEmpty()) keep(picture, 1, false);
        // So is a tile that is no control, such as a locked talent's.
        if (Image::IsTile(object)) keep(rect->ScreenArea(), 1, false);
    }
    if (rect && label && !label->Text().empty()) {
        // A title matters more than a line of body text.
        for (const Area& line : label->ScreenLines()) keep(line, std::max(1.0f, line.height / sight.bodyLine), true);
    }
    // A scrolled list shows only what lies within it.
    const auto clips = [](const Ref<Widget>& widget) { return widget->Clips(); };
    if (rect && std::ranges::any_of(object.GetComponents<Widget>(), clips)) clip = clip.Intersect(rect->ScreenArea());
    for (int i = 0; i < object.ChildCount(); ++i) CollectInSight(object.Child(i), skipped, sight, clip, found);
}

/// How much of what is in sight `drawn` would hide, or come within `clearance` of: a whole control counts its weight,
/// and so does any of a line of text that it covers. Covering more than `touching` of a control, across and down, costs
/// at least a share of it, since even its edge hidden shows as a fault.
float Hidden(Area drawn, std::span<const TutorialHighlight::InSight> inSight, float touching, float clearance = 0) {
    float hidden = 0;
    for (const auto& [area, weight, isText] : inSight) {
        const Area near = drawn.Inset(-clearance).Intersect(area);
        if (near.IsEmpty()) continue;
        const Area covered = drawn.Intersect(area);
        const bool covers = isText && !covered.IsEmpty();
        float share = near.width * near.height / (area.width * area.height);
        if (covered.width > touching && covered.height > touching) share = std::max(share, kTouchedShare);
        hidden += weight * (covers ? 1 : share);
    }
    return hidden;
}

/// Whether `drawn` covers more than `touching` of anything in sight, across and down.
bool HidesAny(Area drawn, std::span<const TutorialHighlight::InSight> inSight, float touching) {
    return std::ranges::any_of(inSight, [&](const TutorialHighlight::InSight& shown) {
        const Area covered = drawn.Intersect(shown.area);
        return covered.width > touching && covered.height > touching;
    });
}

} // namespace

REGISTER(TutorialHighlight, target, ways, pages, about, pointer, frame, hand, hint);

void TutorialHighlight::Follow() {
    const Object& root = Owner().Root();
    m_pointed = FindTappable(root, Split(target, '/'));
    hint->SetActive(m_pointed && IsOnItsPage());
    for (const std::string& way : ways) {
        if (!m_pointed) m_pointed = FindTappable(root, Split(way, '/'));
    }
    pointer->SetActive(static_cast<bool>(m_pointed));
    if (m_pointed) PointAt();
}

Ref<Rect> TutorialHighlight::Shown() const {
    const Ref<Rect> pointed = Pointed();
    return pointed ? StandsFor(pointed) : nullptr;
}

Ref<Rect> TutorialHighlight::StandsFor(const Ref<Rect>& pointed) {
    if (!IsMarker(pointed->Owner())) return pointed;
    const Ref<Object> pressed = Pointer::PressTarget(pointed->ScreenArea().Center());
    const Ref<Rect> stoodFor = pressed ? pressed->GetComponent<Rect>() : nullptr;
    return stoodFor && pressed->IsUnder(*pointed->Owner().Parent()) ? stoodFor : pointed;
}

bool TutorialHighlight::IsOnItsPage() const {
    if (pages.empty()) return true;
    const PANEL current = PanelManager::Instance().CurrentPanel();
    if (current == PANEL::TOTAL) return false;
    return std::ranges::find(pages, EnumNames(current)[static_cast<size_t>(current)]) != pages.end();
}

Area TutorialHighlight::Framed(const Rect& control) const {
    const Area own = control.ScreenArea();
    Area framed = own;
    for (const Ref<Rect>& part : control.Owner().GetComponentsInChildren<Rect>()) {
        if (part.Get() == &control || !part->Owner().ActiveInHierarchy() || !part->Owner().GetComponent<Widget>())
            continue;
        // A picture is part of what it shows, as a chapter's island that stands out over its button; a backdrop or a
        // glow larger than the control is not.
        const Area area = part->ScreenArea();
        const Ref<Image> image = part->Owner().GetComponent<Image>();
        const Area picture = image ? image->PictureIn(area) : Area();
        if (!picture.IsEmpty() && picture.width * picture.height <= kLargestShare * Screen::Size().x * Screen::Size().y)
            framed = Union(framed, picture);
        else if (!area.IsEmpty() && area.width <= own.width && area.height <= own.height)
            framed = Union(framed, area);
    }
    return framed;
}

void TutorialHighlight::PointAt() {
    // A marker's frame goes around the control that it stands for.
    const Rect& control = *StandsFor(m_pointed);
    const Rect& own = *GetComponent<Rect>();
    const Area screen = own.ScreenArea();
    const Area area = Framed(control);
    const float unitsPerPixel = own.Size().x / screen.Size().x;
    const Vec2 middle = (area.Center() - screen.Center()) * unitsPerPixel;
    const Vec2 size = area.Size() * unitsPerPixel + Vec2::One * (2 * kFrameMargin);
    frame->SetSize(size);
    frame->SetAnchoredPosition(middle);

    const Placement placement = Place(control, area, middle, size);
    // Its height is left to the text, but where the letters are to be smaller, which the label then shrinks to.
    const Vec2 hintSize = placement.isShrunk ? placement.hintSize : Vec2{placement.hintSize.x, 0};
    if (hintSize.x > 0 && hintSize != m_hintSizeSet) {
        hint->SetSize(hintSize);
        m_hintSizeSet = hintSize;
    }
    const float side = placement.isAbove ? 1.0f : -1.0f;
    const float edge = middle.y + side * size.y / 2;
    hand->SetAnchoredPosition(middle + placement.hand.tip);
    hand->Owner().SetLocalRotation(Quat::Euler(0, 0, placement.hand.turn));
    hand->Owner().SetLocalScale(Vec3::One * placement.hand.scale);
    // Pointing alone, where the hand would hide something wherever it went, the frame shows the way by itself.
    hand->Owner().SetActive(hint->Owner().ActiveSelf() || !placement.hand.hides);
    hint->SetAnchoredPosition({placement.shift, edge + side * (kHandRoom + placement.offset + hint->Size().y / 2)});
}

std::vector<TutorialHighlight::HintSize> TutorialHighlight::HintSizes() {
    // A hint that is not shown has no size yet.
    if (m_widestHint <= 0 && hint->Owner().ActiveInHierarchy()) m_widestHint = hint->Size().x;
    const Ref<Label> label = hint->GetComponent<Label>();
    if (!label || m_widestHint <= 0) return {{hint->Size()}};
    std::vector<HintSize> sizes;
    for (size_t smaller = 0; smaller < kHintTextShares.size(); ++smaller) {
        const float textShare = kHintTextShares[smaller];
        float narrowest = std::numeric_limits<float>::max();
        for (size_t narrower = 0; narrower < kHintShares.size(); ++narrower) {
            const float widest = m_widestHint * kHintShares[narrower];
            const std::optional<Vec2> measured = label->Measure(widest, textShare);
            if (!measured) continue;
            const Vec2 size{std::min(std::ceil(measured->x), widest), std::ceil(measured->y)};
            if (size.x >= narrowest) continue;
            narrowest = size.x;
            sizes.push_back(
                {size, static_cast<float>(narrower) * kNarrowCost + static_cast<float>(smaller) * kSmallerTextCost,
                 smaller > 0});
        }
    }
    if (sizes.empty()) sizes.push_back({hint->Size()});
    return sizes;
}

TutorialHighlight::Placement TutorialHighlight::Place(const Rect& control, Area target, Vec2 middle, Vec2 size) {
    const Rect& own = *GetComponent<Rect>();
    const Area screen = own.ScreenArea();
    const Ref<Label> label = hint->GetComponent<Label>();
    const std::string text = label ? std::string(label->Text()) : std::string();
    // A tab stays where it is as the pages change around it.
    const PANEL page = PanelManager::Instance().CurrentPanel();
    if (Near(target, m_placedFor) && screen == m_placedIn && text == m_placedText && page == m_placedOnPage)
        return m_placement;
    m_placedFor = target;
    m_placedIn = screen;
    m_placedText = text;
    m_placedOnPage = page;
    const std::vector<HintSize> hintSizes = HintSizes();

    std::vector<InSight> inSight;
    const float pixelsPerUnit = screen.Size().x / own.Size().x;
    const Sight sight{kLargestShare * screen.width * screen.height, kBodyLine * pixelsPerUnit};
    CollectInSight(Owner().Root(), Owner(), sight, screen, inSight);
    const float half = own.Size().y / 2;
    // A hint about a part of the target, such as its cost, stands by that part rather than across from it.
    const Ref<Object> part = about.empty() ? nullptr : control.Owner().Find(about);
    const Ref<Rect> partRect = part ? part->GetComponent<Rect>() : nullptr;
    const std::optional<float> partX =
        partRect ? std::optional((partRect->ScreenArea().Center().x - screen.Center().x) / pixelsPerUnit)
                 : std::nullopt;
    // The finger may rest on the edge of what it points at, but not on its texts.
    std::vector<InSight> besideTarget = inSight;
    std::erase_if(besideTarget,
                  [&](const InSight& shown) { return !shown.isText && Inside(shown.area, control.ScreenArea()); });

    // Below it if they fit, since what a button is about usually stands above it; then wherever the hint and the hand
    // hide least, the hint in as few lines as will do.
    m_placement = {.isAbove = middle.y - size.y / 2 - kHandRoom - hintSizes.front().size.y < -half,
                   .hintSize = hintSizes.front().size};
    float best = std::numeric_limits<float>::max();
    for (const bool isAbove : {false, true}) {
        const float side = isAbove ? 1.0f : -1.0f;
        std::optional<HandPlace> handPlace;
        for (const auto& [hintSize, sizeCost, isShrunk] : hintSizes) {
            // From beside the target, where the screen is crowded above and below it, and nearer than the hand's room,
            // where the hand has gone in over the target, outwards.
            for (float offset = -(kHandRoom + size.y); offset <= kFarthest;
                 offset += offset < 0 ? kHintDepthStep : kStep) {
                const float y = middle.y + side * (size.y / 2 + kHandRoom + offset + hintSize.y / 2);
                if (y - hintSize.y / 2 < -half || y + hintSize.y / 2 > half) {
                    if (offset < 0) continue;
                    break;
                }
                if (!handPlace) handPlace = PlaceHand(size, isAbove, besideTarget);
                // Aside too, as far as the screen's margins let it, and right up to them.
                const float farthestAside = std::max(0.0f, own.Size().x / 2 - kHintMargin - hintSize.x / 2);
                for (float aside = 0; aside <= farthestAside;
                     aside = aside < farthestAside ? std::min(aside + kStep, farthestAside) : aside + kStep) {
                    for (const float way : {1.0f, -1.0f}) {
                        if (aside == 0 && way < 0) continue;
                        const Vec2 at{way * aside, y};
                        const Area area = Area::Around(screen.Center() + at * pixelsPerUnit, hintSize * pixelsPerUnit);
                        // Nearer than the hand's room only beside a hand that has gone in, or beside the target, and
                        // only where it hides nothing at all; there it may lie over the frame's margin, but not over
                        // the target, so that it fits between a target at the bottom and a panel over it.
                        const auto onHand = [&](Area covered) { return !covered.Intersect(area).IsEmpty(); };
                        const float hidden = Hidden(area, inSight, kTouching * pixelsPerUnit);
                        if (offset < 0 && (hidden > 0 || std::ranges::any_of(handPlace->covers, onHand))) continue;
                        if (offset < -kDeepest && !area.Intersect(target).IsEmpty()) continue;
                        const float fromPart = partX ? std::abs(at.x - *partX) : 0.0f;
                        const float cost = hidden + (std::max(offset, 0.0f) + aside + fromPart) / kStep * kStepCost +
                                           (isAbove ? kAboveCost : 0.0f) + handPlace->cost + sizeCost;
                        if (cost < best) {
                            best = cost;
                            m_placement = {isAbove, offset, at.x, *handPlace, hintSize, isShrunk};
                        }
                    }
                }
            }
        }
    }
    return m_placement;
}

TutorialHighlight::HandPlace TutorialHighlight::PlaceHand(Vec2 size, bool isAbove,
                                                          std::span<const InSight> inSight) const {
    const Ref<Rect> parent = hand->Owner().Parent()->GetComponent<Rect>();
    if (!parent) return {};
    const Transform2 parentToScreen = parent->ToScreen();
    // Where the target's middle puts the hand's origin, in its parent.
    const Vec2 middle = frame->AnchoredPosition();
    const Vec2 origin = hand->ToParent().origin - hand->AnchoredPosition() + middle;
    const Area screen = GetComponent<Rect>()->ScreenArea();
    const std::array<Area, 2> parts = HandParts();
    const float clearance = kHandClearance * parentToScreen.Scale(), touching = kTouching * parentToScreen.Scale();

    // The hint's side first, pointing towards the target, then the left and the right.
    struct Edge {
        Vec2 middle, along;
        float halfLength, turn, cost;
    };
    const float side = isAbove ? 1.0f : -1.0f;
    const std::array edges{
        Edge{{0, side * size.y / 2}, {1, 0}, size.x / 2, isAbove ? 180.0f : 0.0f, 0},
        Edge{{-size.x / 2, 0}, {0, 1}, size.y / 2, -90, kOtherSideCost},
        Edge{{size.x / 2, 0}, {0, 1}, size.y / 2, 90, kOtherSideCost},
    };
    HandPlace best{.cost = std::numeric_limits<float>::max()};
    for (const Edge& edge : edges) {
        const float farthest = std::max(0.0f, edge.halfLength - kFrameMargin - kTipInset);
        // Inward, across the edge, towards the middle.
        const Vec2 inward = edge.middle.Normalized() * -1.0f;
        const float deepest =
            std::clamp(std::abs(Vec2::Dot(edge.middle, inward)) - kFrameMargin - kTipInset, 0.0f, kHandDeepest);
        for (float depth = 0; depth <= deepest; depth += kDepthStep) {
            for (float reach = 0; reach <= farthest; reach += kStep) {
                for (const float way : {1.0f, -1.0f}) {
                    if (reach == 0 && way < 0) continue;
                    const Vec2 tip = edge.middle + edge.along * (way * reach) + inward * depth;
                    for (size_t smaller = 0; smaller < kHandScales.size(); ++smaller) {
                        const float scale = kHandScales[smaller];
                        for (const float lean : kLeans) {
                            const float turn = edge.turn + lean;
                            const Quat rotation = Quat::Euler(0, 0, turn);
                            const Vec3 right = rotation * Vec3::Right * scale, up = rotation * Vec3::Up * scale;
                            const Transform2 toScreen =
                                parentToScreen * Transform2{origin + tip, {right.x, right.y}, {up.x, up.y}};
                            float cost = edge.cost + (reach + depth) / kStep * kSlideCost +
                                         std::abs(lean) / kLeanStep * kLeanCost +
                                         static_cast<float>(smaller) * kSmallerCost;
                            bool fits = true, hides = false;
                            std::array<Area, 2> covers{};
                            for (size_t i = 0; i < parts.size(); ++i) {
                                const Area covered = covers[i] = toScreen.Bounds(parts[i]);
                                fits = fits && Inside(covered, screen);
                                cost += Hidden(covered, inSight, touching, clearance);
                                hides = hides || HidesAny(covered, inSight, touching);
                            }
                            if (fits && cost < best.cost) best = {tip, turn, scale, cost, hides, covers};
                        }
                    }
                }
            }
        }
    }
    return best.cost == std::numeric_limits<float>::max()
               ? HandPlace{.tip = edges.front().middle, .turn = edges.front().turn, .hides = true}
               : best;
}

std::array<Area, 2> TutorialHighlight::HandParts() const {
    if (hand->Owner().ChildCount() == 0) return {};
    const Object& picture = hand->Owner().Child(0);
    const Ref<Rect> rect = picture.GetComponent<Rect>();
    if (!rect) return {};
    const Vec2 size = rect->Size();
    const Ref<TweenPosition> bob = picture.GetComponent<TweenPosition>();
    const Vec3 from = bob ? bob->from : picture.LocalPosition(), to = bob ? bob->to : from;
    std::array<Area, 2> parts;
    for (size_t i = 0; i < parts.size(); ++i) {
        const Area share = kHandDrawing[i];
        const auto at = [&](Vec3 middle) {
            const Vec2 topLeft = Vec2{middle.x, middle.y} + Vec2{-size.x, size.y} / 2;
            return Area::Between(topLeft + Vec2{share.x, -share.Max().y} * size,
                                 topLeft + Vec2{share.Max().x, -share.y} * size);
        };
        parts[i] = Union(at(from), at(to));
    }
    return parts;
}

std::vector<Area> TutorialHighlight::HandCovers() const {
    if (!hand->Owner().ActiveInHierarchy()) return {};
    const Transform2 toScreen = hand->ToScreen();
    std::vector<Area> covers;
    for (const Area& part : HandParts()) covers.push_back(toScreen.Bounds(part));
    return covers;
}

} // namespace game
