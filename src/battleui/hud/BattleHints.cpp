#include "battleui/hud/BattleHints.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "battleui/hud/UIPlayerHp.h"
#include "engine/content/Register.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavTile.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "engine/ui/tween/TweenPosition.h"
#include "engine/ui/widgets/Control.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Stick.h"
#include "units/monsters/Arena.h"
#include "units/player/PlayerBase.h"

namespace game {
namespace {

// In design units.
/// What a hint keeps between itself and what it leaves in sight, so that a frame's walk does not bring them together.
constexpr float kClearance = 8;
/// How far below the player's feet its ring shows.
constexpr float kRingBelow = 36;
/// How far a hint may go from its own place, in what steps, and how near the screen's top and bottom.
constexpr float kFarthest = 640, kStep = 24, kScreenMargin = 12;
/// What a step away from the screen's edge by a hint's own place counts for, against a step towards it.
constexpr float kAwayCost = 1.5f;
/// How much farther from its own place than it need be a hint may stay, rather than move again.
constexpr float kSettled = 2 * kStep;
/// Backdrops larger than this share of the screen are what hints stand on, not what they hide.
constexpr float kLargestShare = 0.2f;

/// The texts, controls and pictures over the fight that a hint should leave in sight, but for what the hints show.
void CollectScreen(std::span<const Ref<Rect>> hints, float largest, std::vector<Area>& found) {
    for (Canvas* canvas : Canvas::All(CanvasSpace::Screen)) {
        for (const Ref<Rect>& rect : canvas->Owner().GetComponentsInChildren<Rect>()) {
            const Object& object = rect->Owner();
            const auto isPartOf = [&](const Ref<Rect>& hint) { return object.IsUnder(hint->Owner()); };
            if (std::ranges::any_of(hints, isPartOf)) continue;
            const Ref<Label> label = object.GetComponent<Label>();
            const Ref<Image> image = object.GetComponent<Image>();
            Area area;
            if ((label && !label->Text().empty()) || object.GetComponent<Control>())
                area = rect->ScreenArea();
            else if (image)
                area = image->PictureIn(rect->ScreenArea());
            if (!area.IsEmpty() && area.width * area.height <= largest) found.push_back(area);
        }
    }
}

float Overlap(const std::vector<Area>& parts, const std::vector<Area>& inSight) {
    float overlap = 0;
    for (const Area& part : parts) {
        for (const Area& shown : inSight) {
            const Area both = part.Intersect(shown);
            if (!both.IsEmpty()) overlap += both.width * both.height;
        }
    }
    return overlap;
}

Area Moved(Area area, Vec2 by) {
    return {area.x + by.x, area.y + by.y, area.width, area.height};
}

/// Both, and what lies between.
Area Spanning(Area a, Area b) {
    return Area::Between({std::min(a.x, b.x), std::min(a.y, b.y)},
                         {std::max(a.Max().x, b.Max().x), std::max(a.Max().y, b.Max().y)});
}

} // namespace

REGISTER(BattleHints, hints);

Area BattleHints::PlayerArea() {
    const Ref<PlayerBase> player = PlayerBase::Main();
    const Ref<UIPlayerHp> bar = UIPlayerHp::Instance();
    const Ref<Camera> camera = Camera::Main();
    if (!player || !player->ActiveInHierarchy() || !bar || !camera) return {};
    const Area over = bar->GetComponent<Rect>()->ScreenArea();
    const float pixelsPerUnit = Screen::Size().x / Screen::kDesignWidth;
    const float feet = camera->WorldToScreen(player->Position()).y - kRingBelow * pixelsPerUnit;
    return Area::Between({over.x, std::min(feet, over.y)}, over.Max());
}

std::vector<Area> BattleHints::ObstacleAreas() {
    const Ref<Camera> camera = Camera::Main();
    std::vector<Area> areas;
    if (!camera) return areas;
    for (const Ref<NavObstacle>& obstacle : Arena::Get().Obstacles()) {
        if (!obstacle->ActiveInHierarchy()) continue;
        const NavFootprint footprint = obstacle->Footprint();
        areas.push_back(camera->WorldToScreen(footprint.center, footprint.Extent()));
    }
    return areas;
}

std::vector<Area> BattleHints::Showing(const Rect& hint) {
    std::vector<Area> parts;
    if (!hint.Owner().ActiveInHierarchy()) return parts;
    const float pixelsPerUnit = Screen::Size().x / Screen::kDesignWidth;
    for (const Ref<Rect>& rect : hint.Owner().GetComponentsInChildren<Rect>()) {
        const Object& object = rect->Owner();
        if (const Ref<Label> label = object.GetComponent<Label>(); label && !label->Text().empty()) {
            parts.push_back(rect->ScreenArea());
        } else if (const Ref<Image> image = object.GetComponent<Image>()) {
            // The box behind a toast's texts hides as much as they do.
            Area area = image->PaintsBox() ? rect->ScreenArea() : image->PictureIn(rect->ScreenArea());
            if (area.IsEmpty()) continue;
            // A picture that moves to and fro, as the hand that shows a drag, covers all of its way.
            if (const Ref<TweenPosition> tween = object.GetComponent<TweenPosition>(); tween && tween->Enabled()) {
                const Vec2 at = rect->AnchoredPosition();
                const auto placed = [&](Vec3 end) { return Moved(area, (Vec2{end.x, end.y} - at) * pixelsPerUnit); };
                area = Spanning(placed(tween->from), placed(tween->to));
            }
            parts.push_back(area);
        }
    }
    return parts;
}

void BattleHints::OnAfterFrame() {
    if (m_homes.size() != hints.size()) {
        m_homes.clear();
        for (const Ref<Rect>& hint : hints) m_homes.push_back(hint->AnchoredPosition());
    }
    const auto isShown = [](const Ref<Rect>& hint) { return hint->Owner().ActiveInHierarchy(); };
    if (std::ranges::none_of(hints, isShown)) return;
    const float pixelsPerUnit = Screen::Size().x / Screen::kDesignWidth;
    const Area screen = Screen::Bounds();
    std::vector<Area> inSight;
    CollectScreen(hints, kLargestShare * screen.width * screen.height, inSight);
    if (const Area player = PlayerArea(); !player.IsEmpty()) inSight.push_back(player);
    if (const Ref<Stick> stick = Stick::Current(); stick && stick->Owner().ActiveInHierarchy())
        std::ranges::copy(stick->DrawnAreas(), std::back_inserter(inSight));
    for (const Area& obstacle : ObstacleAreas()) inSight.push_back(obstacle);
    for (Area& shown : inSight) shown = shown.Inset(-kClearance * pixelsPerUnit);
    for (size_t i = 0; i < hints.size(); ++i) {
        if (isShown(hints[i])) Place(*hints[i], m_homes[i], inSight);
    }
}

void BattleHints::Place(Rect& hint, Vec2 home, const std::vector<Area>& inSight) const {
    const std::vector<Area> now = Showing(hint);
    if (now.empty()) return;
    const Vec2 at = hint.AnchoredPosition();
    const float pixelsPerUnit = Screen::Size().x / Screen::kDesignWidth;
    const Area screen = Screen::Bounds().Inset(kScreenMargin * pixelsPerUnit);
    const auto isOnScreen = [&](const std::vector<Area>& parts) {
        return std::ranges::all_of(parts, [&](Area part) { return part.Intersect(screen) == part; });
    };
    const auto areaAt = [&](Vec2 place) {
        std::vector<Area> parts = now;
        for (Area& part : parts) part = Moved(part, (place - at) * pixelsPerUnit);
        return parts;
    };
    Area whole = now.front();
    for (const Area& part : now) whole = Spanning(whole, part);
    // The nearest clear place, up or down, where a step away from the edge that its own place is nearer, where what it
    // is about stands, counts for more than a step towards it; where none is clear, the one that hides least.
    const float towards = whole.Center().y + (home - at).y * pixelsPerUnit > screen.Center().y ? 1.0f : -1.0f;
    Vec2 best = home;
    float least = Overlap(areaAt(home), inSight), nearest = least > 0 ? std::numeric_limits<float>::max() : 0;
    for (float away = kStep; away <= std::min(kFarthest, nearest); away += kStep) {
        for (const float way : {towards, -towards}) {
            const float far = way == towards ? away : away * kAwayCost;
            const Vec2 place = home + Vec2{0, way * away};
            const std::vector<Area> parts = areaAt(place);
            if (!isOnScreen(parts)) continue;
            const float hidden = Overlap(parts, inSight);
            if (hidden < least || (hidden <= 0 && far < nearest)) {
                least = hidden;
                best = place;
                if (hidden <= 0) nearest = std::min(nearest, far);
            }
        }
    }
    // Back to its own place once that is clear; else it stays where it is while that is clear and not much farther off,
    // so as not to follow every step the player takes.
    const bool isClear = Overlap(now, inSight) <= 0 && isOnScreen(now);
    if (isClear && least <= 0 && best != home && std::abs((at - home).y) <= std::abs((best - home).y) + kSettled)
        return;
    hint.SetAnchoredPosition(best);
}

} // namespace game
