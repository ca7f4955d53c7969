#include "battleui/hud/UIDamageManager.h"

#include "battleui/hud/UIDamageItem.h"
#include "engine/content/Register.h"
#include "units/UnitEvents.h"

#include <algorithm>
#include <limits>

namespace game {
namespace {

constexpr Vec3 yOffset{0, 15, 0};
constexpr int kMostPerMonster = 3;
constexpr float kWordScatter = 4;
/// Where a number may stand on the screen, in its own widths and heights, nearest first: on the hit, then beside and
/// below it, each row between the gaps of the one above, so that one rising later does not run into one still rising.
/// Going down a row counts for less than going aside, since the eye follows a column more easily than a line.
constexpr auto kPlaces = [] {
    constexpr float kColumn = 1.22f, kRow = 1.1f;
    constexpr int kRows = 7, kColumns = 3;
    std::array<Vec2, static_cast<size_t>(kRows * (2 * kColumns + 1))> places{};
    size_t count = 0;
    for (int row = 0; row < kRows; ++row) {
        for (int column = -kColumns; column <= kColumns; ++column) {
            const float shift = row % 2 == 0 ? 0 : (column < 0 ? 0.5f : -0.5f);
            if (row % 2 != 0 && column == 0) continue;
            places[count++] = {(static_cast<float>(column) + shift) * kColumn, static_cast<float>(-row) * kRow};
        }
    }
    const auto distance = [](Vec2 place) { return place.x * place.x + 0.4f * place.y * place.y; };
    std::ranges::sort(std::span(places).first(count), {}, distance);
    return std::pair{places, count};
}();

std::span<const Vec2> Places() {
    return std::span(kPlaces.first).first(kPlaces.second);
}

/// The lowest and highest of the places on each axis.
constexpr std::pair<Vec2, Vec2> kPlaceBounds = [] {
    std::pair<Vec2, Vec2> bounds;
    for (size_t i = 0; i < kPlaces.second; ++i) {
        const Vec2 place = kPlaces.first[i];
        bounds = {{std::min(bounds.first.x, place.x), std::min(bounds.first.y, place.y)},
                  {std::max(bounds.second.x, place.x), std::max(bounds.second.y, place.y)}};
    }
    return bounds;
}();

/// What crossing a number of the same volley costs, against 1 for an older one.
constexpr int kSameVolleyCost = 100;

/// The moments of a number's life, from its showing, between which its path is checked: close together while it pops
/// and rises fast, then farther apart.
constexpr std::array kMoments{0.0f,  0.017f, 0.033f, 0.05f, 0.07f, 0.095f, 0.12f, 0.15f,
                              0.19f, 0.25f,  0.32f,  0.4f,  0.5f,  0.62f,  0.75f, 1.0f};
constexpr size_t kSpans = kMoments.size() - 1;

/// Where a text can be on the screen between two moments, from some point: what its middle passes through, and the
/// most that it reaches out from there.
struct Span {
    Vec2 low, high, reach;
};

/// The spans of `item`'s path from the moment that it is `age` old on, for as long as it is shown unfaded and at most
/// `lasting` seconds. `count` of them are filled.
std::array<Span, kSpans> Path(const UIDamageItem& item, float age, float lasting, size_t& count) {
    std::array<Span, kSpans> path;
    count = 0;
    const float end = std::min(lasting, item.FadedAge() - age);
    UIDamageItem::Pose from = item.PoseAt(age);
    for (size_t i = 0; i < kSpans && kMoments[i] < end; ++i) {
        const UIDamageItem::Pose to = item.PoseAt(age + std::min(kMoments[i + 1], end));
        path[count++] = {{std::min(from.text.x, to.text.x), std::min(from.text.y, to.text.y)},
                         {std::max(from.text.x, to.text.x), std::max(from.text.y, to.text.y)},
                         item.Extent() * (std::max(from.scale, to.scale) / 2)};
        from = to;
    }
    return path;
}

/// Whether two texts can meet in any span, the first `offset` away from where it would be.
bool Meet(std::span<const Span> first, Vec2 offset, std::span<const Span> second) {
    for (size_t i = 0; i < std::min(first.size(), second.size()); ++i) {
        const Span &a = first[i], &b = second[i];
        const Vec2 reach = a.reach + b.reach;
        if (a.low.x + offset.x - b.high.x < reach.x && a.high.x + offset.x - b.low.x > -reach.x &&
            a.low.y + offset.y - b.high.y < reach.y && a.high.y + offset.y - b.low.y > -reach.y)
            return true;
    }
    return false;
}

} // namespace

REGISTER(UIDamageManager, templates);

void UIDamageManager::OnWake() {
    Super::OnWake();
    UnitEvents& events = UnitEvents::Get();
    events.monsterDamaged.Add(this, [this](Vec3 pos, int dmg, bool isCritical, int zoneUnitIndex) {
        if (Instance() == this) Show(pos, dmg, isCritical, zoneUnitIndex);
    });
    events.headShot.Add(this, [this](Vec3 pos) {
        if (Instance() == this) ShowHeadShot(pos);
    });
    events.playerDamaged.Add(this, [this](Vec3 pos, int dmg) {
        if (Instance() == this) ShowPlayer(pos, dmg);
    });
    events.playerHealed.Add(this, [this](Vec3 pos, int dmg) {
        if (Instance() == this) ShowPlayerHeal(pos, dmg);
    });
    events.playerMissed.Add(this, [this](Vec3 pos) {
        if (Instance() == this) ShowPlayerMiss(pos);
    });
    events.movingShot.Add(this, [this](Vec3 pos) {
        if (Instance() == this) ShowPlayerMovingShot(pos);
    });
}

Vec3 UIDamageManager::CalcPositon(Vec3 pos) {
    return pos + yOffset;
}

Ref<UIDamageItem> UIDamageManager::Take(Kind kind, int zoneUnitIndex) {
    const Ref<UIDamageManager> manager = Instance();
    if (!manager) return {};
    InstancePool<UIDamageItem>& pool = manager->m_queues[kind];
    // A monster's oldest number gives way to its newest.
    if (zoneUnitIndex != 0) {
        int live = 0;
        Ref<UIDamageItem> oldest;
        for (const Ref<UIDamageItem>& item : pool.All()) {
            if (!item || !item->ActiveSelf() || item->zoneUnitIndex != zoneUnitIndex) continue;
            ++live;
            if (!oldest || item->ShownIn() < oldest->ShownIn()) oldest = item;
        }
        if (live >= kMostPerMonster) {
            oldest->SetActive(false);
            return oldest;
        }
    }
    const Ref<UIDamageItem> item = pool.Take(manager->templates.at(kind), manager->Owner());
    item->zoneUnitIndex = zoneUnitIndex;
    return item;
}

Vec2 UIDamageManager::MakeRoom(Vec3 point, const UIDamageItem& coming) {
    struct Shown {
        std::array<Span, kSpans> path;
        size_t spans;
        UIDamageItem* item;
    };
    // The first that can meet it are enough, in a crowd too.
    std::array<Shown, 24> near;
    size_t nearCount = 0;
    size_t comingSpans = 0;
    const std::array<Span, kSpans> comingPath = Path(coming, 0, Math::kInfinity, comingSpans);
    const std::span<const Span> path = std::span(comingPath).first(comingSpans);
    // Measured on the screen, in world units at the usual view.
    const Vec3 right = UIDamageItem::WorldStep({1, 0}), up = UIDamageItem::WorldStep({0, 1});
    const Vec2 size = coming.Extent();
    if (path.empty()) return {};
    // All that the coming text can cover, at any place.
    Span anywhere = path.front();
    for (const Span& span : path) {
        anywhere = {{std::min(anywhere.low.x, span.low.x), std::min(anywhere.low.y, span.low.y)},
                    {std::max(anywhere.high.x, span.high.x), std::max(anywhere.high.y, span.high.y)},
                    {std::max(anywhere.reach.x, span.reach.x), std::max(anywhere.reach.y, span.reach.y)}};
    }
    anywhere.low += kPlaceBounds.first * size;
    anywhere.high += kPlaceBounds.second * size;
    for (const Kind other : {kNormal, kCritical}) {
        for (const Ref<UIDamageItem>& item : m_queues[other].All()) {
            if (nearCount == near.size()) break;
            if (!item || !item->ActiveSelf() || item.Get() == &coming || item->Faded()) continue;
            // Both paths are taken from where the coming text stands.
            const Vec3 apart = item->Position() - point;
            const Vec2 gap{Vec3::Dot(apart, right) / right.SqrLength(), Vec3::Dot(apart, up) / up.SqrLength()};
            // A first look at all that it can still cover, which most in a crowd are far from.
            const UIDamageItem::Pose now = item->PoseAt(item->Age()), last = item->PoseAt(item->FadedAge());
            const Span all{Vec2{std::min(now.text.x, last.text.x), std::min(now.text.y, last.text.y)} + gap,
                           Vec2{std::max(now.text.x, last.text.x), std::max(now.text.y, last.text.y)} + gap,
                           item->Extent() * (std::max(now.scale, last.scale) / 2)};
            if (!Meet(std::span(&anywhere, 1), {}, std::span(&all, 1))) continue;
            Shown& shown = near[nearCount];
            shown.item = item.Get();
            shown.path = Path(*item, item->Age(), coming.FadedAge(), shown.spans);
            for (Span& span : std::span(shown.path).first(shown.spans)) {
                span.low += gap;
                span.high += gap;
            }
            // One that meets it at no place is left out.
            const std::span<const Span> its = std::span(shown.path).first(shown.spans);
            if (std::ranges::any_of(Places(), [&](Vec2 place) { return Meet(path, place * size, its); })) ++nearCount;
        }
    }
    const std::span<const Shown> meeting = std::span(near).first(nearCount);
    const auto crosses = [&](Vec2 place) {
        return [&, place](const Shown& shown) { return Meet(path, place, std::span(shown.path).first(shown.spans)); };
    };
    // Crossing a number of the same volley would hide it before it was ever seen.
    const auto cost = [&](Vec2 share) {
        int hidden = 0;
        for (const Shown& shown : meeting) {
            if (crosses(share * size)(shown)) hidden += shown.item->JustShown() ? kSameVolleyCost : 1;
        }
        return hidden;
    };
    // The nearest free place, or else the one that hides fewest.
    Vec2 share = Places().front();
    int least = std::numeric_limits<int>::max();
    for (const Vec2 candidate : Places()) {
        const int hidden = cost(candidate);
        if (hidden < least) std::tie(share, least) = std::pair{candidate, hidden};
        if (least == 0) break;
    }
    const Vec2 place = size * share;
    // Where every place is taken, the newest numbers are the ones to read.
    for (const Shown& shown : meeting) {
        if (crosses(place)(shown)) shown.item->SetActive(false);
    }
    return place;
}

void UIDamageManager::Show(Vec3 pos, int dmg, bool isCirtical, int zoneUnitIndex) {
    const Kind kind = isCirtical ? kCritical : kNormal;
    const auto item = Take(kind, zoneUnitIndex);
    if (!item) return;
    item->SetNumber(dmg);
    item->ShowAt(CalcPositon(pos), Instance()->MakeRoom(CalcPositon(pos), *item));
}

void UIDamageManager::ShowPlayer(Vec3 pos, int dmg) {
    if (const auto item = Take(kPlayer)) item->Show(CalcPositon(pos), dmg, "-");
}

void UIDamageManager::ShowPlayerHeal(Vec3 pos, int dmg) {
    if (const auto item = Take(kPlayerHeal)) item->Show(CalcPositon(pos), dmg, "+");
}

void UIDamageManager::ShowPlayerMiss(Vec3 pos) {
    if (const auto item = Take(kPlayerMiss)) item->ShowAt(CalcPositon(pos) + Random::InsideUnitSphere() * kWordScatter);
}

void UIDamageManager::ShowPlayerMovingShot(Vec3 pos) {
    if (const auto item = Take(kMovingShot)) item->ShowAt(CalcPositon(pos) + Vec3::Down);
}

void UIDamageManager::ShowHeadShot(Vec3 pos) {
    if (const auto item = Take(kHeadShot)) item->ShowAt(CalcPositon(pos) + Random::InsideUnitSphere() * kWordScatter);
}

} // namespace game
