#include "ui/battle/hud/UIDamageManager.h"

#include "engine/content/Register.h"
#include "ui/battle/hud/UIDamageItem.h"

#include <algorithm>

namespace game {
namespace {

constexpr Vec3 yOffset{0, 15, 0};
constexpr int kMostPerMonster = 3;
constexpr float kWordScatter = 4;
/// Where a number may stand on the screen, in its own widths and heights, nearest first: on the hit, then beside and
/// below it, each row between the gaps of the one above, so that one rising later does not run into one still rising.
constexpr std::array<Vec2, 14> kPlaces{{{0, 0},
                                        {-0.61f, -1.1f},
                                        {0.61f, -1.1f},
                                        {-1.22f, 0},
                                        {1.22f, 0},
                                        {0, -2.2f},
                                        {-1.22f, -2.2f},
                                        {1.22f, -2.2f},
                                        {-1.83f, -1.1f},
                                        {1.83f, -1.1f},
                                        {-0.61f, -3.3f},
                                        {0.61f, -3.3f},
                                        {-1.83f, -3.3f},
                                        {1.83f, -3.3f}}};
/// The farthest of the places on either axis.
constexpr Vec2 kFarthest = [] {
    Vec2 farthest;
    for (const Vec2 place : kPlaces)
        farthest = {std::max(farthest.x, std::abs(place.x)), std::max(farthest.y, std::abs(place.y))};
    return farthest;
}();

/// What crossing a number of the same volley costs, against 1 for an older one.
constexpr int kSameVolleyCost = 100;

/// Whether two texts, `gap` apart on the screen at the start and `gapAtEnd` when both have drifted their way, cross.
bool Cross(Vec2 gap, Vec2 gapAtEnd, Vec2 reach) {
    return std::min(gap.x, gapAtEnd.x) < reach.x && std::max(gap.x, gapAtEnd.x) > -reach.x &&
           std::min(gap.y, gapAtEnd.y) < reach.y && std::max(gap.y, gapAtEnd.y) > -reach.y;
}

} // namespace

REGISTER(UIDamageManager, templates);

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
        Vec2 gap, gapAtEnd, reach;
        UIDamageItem* item;
    };
    // The first that can meet it are enough, in a crowd too.
    std::array<Shown, 24> near;
    size_t nearCount = 0;
    // Measured on the screen, in world units at the usual view.
    const Vec3 right = UIDamageItem::WorldStep({1, 0}), up = UIDamageItem::WorldStep({0, 1});
    const Vec2 start = coming.TextStart(), end = coming.TextEnd(), size = coming.Extent();
    for (const Kind other : {kNormal, kCritical}) {
        for (const Ref<UIDamageItem>& item : m_queues[other].All()) {
            if (nearCount == near.size()) break;
            if (!item || !item->ActiveSelf() || item.Get() == &coming || item->Faded()) continue;
            const Vec3 apart = point - item->Position();
            const Vec2 gap{Vec3::Dot(apart, right) / right.SqrLength(), Vec3::Dot(apart, up) / up.SqrLength()};
            const Shown shown{gap + start - item->TextNow(), gap + end - item->TextEnd(), (size + item->Extent()) / 2,
                              item.Get()};
            // One that meets it at no place is left out.
            if (Cross(shown.gap, shown.gapAtEnd, shown.reach + kFarthest * size)) near[nearCount++] = shown;
        }
    }
    const std::span<const Shown> meeting = std::span(near).first(nearCount);
    const auto crosses = [](Vec2 place) {
        return [place](const Shown& shown) { return Cross(place + shown.gap, place + shown.gapAtEnd, shown.reach); };
    };
    // Crossing a number of the same volley would hide it before it was ever seen.
    const auto cost = [&](Vec2 share) {
        int hidden = 0;
        for (const Shown& shown : meeting) {
            if (crosses(share * size)(shown)) hidden += shown.item->JustShown() ? kSameVolleyCost : 1;
        }
        return hidden;
    };
    const Vec2 place = size * *std::ranges::min_element(kPlaces, {}, cost);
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
