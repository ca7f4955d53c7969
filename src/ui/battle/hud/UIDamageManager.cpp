#include "ui/battle/hud/UIDamageManager.h"

#include "engine/content/Register.h"
#include "ui/battle/hud/UIDamageItem.h"

namespace game {
namespace {

constexpr Vec3 yOffset{0, 15, 0};
constexpr int kMostPerMonster = 3;
constexpr float kWordScatter = 4;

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

void UIDamageManager::Show(Vec3 pos, int dmg, bool isCirtical, int zoneUnitIndex) {
    if (const auto item = Take(isCirtical ? kCritical : kNormal, zoneUnitIndex)) item->Show(CalcPositon(pos), dmg, "");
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
