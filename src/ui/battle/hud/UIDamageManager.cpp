#include "ui/battle/hud/UIDamageManager.h"

#include "engine/content/Register.h"
#include "ui/battle/hud/UIDamageItem.h"

#include <algorithm>

namespace game {
namespace {

constexpr Vec3 yOffset{0, 15, 0};
constexpr int kMostPerMonster = 3;
constexpr float kWordScatter = 4;
/// Where a number may stand on the screen, in world units at the usual view, nearest first: on the hit, then beside and
/// below it, each row between the gaps of the one above, so that one rising later does not run into one still rising.
constexpr std::array<Vec2, 10> kPlaces{{{0, 0},
                                        {-5.5f, -5.5f},
                                        {5.5f, -5.5f},
                                        {-11, 0},
                                        {11, 0},
                                        {0, -11},
                                        {-11, -11},
                                        {11, -11},
                                        {-5.5f, -16.5f},
                                        {5.5f, -16.5f}}};
/// What a number of three figures covers on the screen, in world units at the usual view: a plain one and a critical.
constexpr std::array<Vec2, 2> kSizes{{{9, 5}, {13, 7}}};
/// Farther apart than this on the screen, two numbers cannot meet at any place or on their way.
constexpr float kFar = 40;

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
    for (int live = 0; const Ref<UIDamageItem> item : pool.All()) {
        if (zoneUnitIndex == 0 || !item->ActiveSelf() || item->zoneUnitIndex != zoneUnitIndex ||
            ++live < kMostPerMonster)
            continue;
        item->SetActive(false);
        return item;
    }
    const Ref<UIDamageItem> item = pool.Take(manager->templates.at(kind), manager->Owner());
    item->zoneUnitIndex = zoneUnitIndex;
    return item;
}

Vec2 UIDamageManager::FreePlace(Vec3 point, const UIDamageItem& coming, Kind kind) const {
    struct Shown {
        Vec2 gap, gapAtEnd, reach;
    };
    // The nearest are enough, in a crowd too.
    std::array<Shown, 24> near;
    size_t nearCount = 0;
    // Measured on the screen, in world units at the usual view.
    const Vec3 right = UIDamageItem::WorldStep({1, 0}), up = UIDamageItem::WorldStep({0, 1});
    const Vec2 start = coming.TextStart(), end = coming.TextEnd();
    for (const Kind other : {kNormal, kCritical}) {
        for (const Ref<UIDamageItem>& item : m_queues[other].All()) {
            if (nearCount == near.size()) break;
            if (!item || !item->ActiveSelf() || item.Get() == &coming || item->Faded()) continue;
            const Vec3 apart = point - item->Position();
            const Vec2 gap{Vec3::Dot(apart, right) / right.SqrLength(), Vec3::Dot(apart, up) / up.SqrLength()};
            if (std::abs(gap.x) > kFar || std::abs(gap.y) > kFar) continue;
            near[nearCount++] = {gap + start - item->TextNow(), gap + end - item->TextEnd(),
                                 (kSizes.at(kind) + kSizes[other]) / 2};
        }
    }
    const auto covered = [&](Vec2 place) {
        return std::ranges::count_if(std::span(near).first(nearCount), [&](const Shown& shown) {
            return Cross(place + shown.gap, place + shown.gapAtEnd, shown.reach);
        });
    };
    return *std::ranges::min_element(kPlaces, {}, covered);
}

void UIDamageManager::Show(Vec3 pos, int dmg, bool isCirtical, int zoneUnitIndex) {
    const Kind kind = isCirtical ? kCritical : kNormal;
    const auto item = Take(kind, zoneUnitIndex);
    if (!item) return;
    item->ShowOffset(CalcPositon(pos), dmg, Instance()->FreePlace(CalcPositon(pos), *item, kind));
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
