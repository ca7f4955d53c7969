#include "battle/npcs/MapLuckyBagManager.h"

#include "account/Account.h"
#include "account/events/CDBEvent.h"
#include "battle/BattleManager.h"
#include "data/TableManager.h"
#include "engine/content/Register.h"
#include "engine/nav/Navigation.h"
#include "units/monsters/props/MonsterLuckyBag.h"

namespace game {

REGISTER(MapLuckyBagManager);

namespace {

constexpr const char* kBagTemplate = "Prefabs/Monster/5_Color/Purple/Event_LuckyBag";
constexpr const char* kBagKey = "1ch_18_g1_n_bug_p";
constexpr float kBagFactor = 10;

/// How far from a spawn point in a pool or a prop the bag may be put instead.
constexpr float kReach = 40;

const Data_EventRow* EventRow() {
    return TableManager::_DATA_EVENT().GetRow(CDBEvent::kNewYear);
}

/// One of the spawn points that the player can walk to, drawn. Monsters may be put where the player cannot go, such as
/// in a pool; if every point is so, the nearest ground that can be walked beside a drawn one.
std::optional<Vec3> WalkablePoint(const Object& spawnRoot) {
    std::vector<Vec3> walkable, all;
    for (int i = 0; i < spawnRoot.ChildCount(); ++i) {
        all.push_back(spawnRoot.Child(i).Position());
        if (Navigation::IsOnMesh(all.back())) walkable.push_back(all.back());
    }
    if (!walkable.empty()) return walkable[Random::Index(walkable.size())];
    if (all.empty()) return std::nullopt;
    return Navigation::NearestPoint(all[Random::Index(all.size())], kReach);
}

} // namespace

bool MapLuckyBagManager::IsNewYearEvent() {
    return EventRow() && CDBEvent::IsWithinDates(*EventRow());
}

bool MapLuckyBagManager::IsLuckyBagAvailable() {
    const auto draw = static_cast<float>(Random::Range(0, 100));
    return RunRecord::Run().eventObjectNum > 0 && EventRow() && EventRow()->m_dropRate >= draw;
}

void MapLuckyBagManager::CreateLuckyBag(Object& spawnRoot, const Data_StageRow& stageRow) {
    if (!IsLuckyBagAvailable() || !Spawn(spawnRoot, stageRow)) return;
    GameManager::ACCOUNT::SetLeftLuckyBagCount(--RunRecord::Run().eventObjectNum);
}

bool MapLuckyBagManager::Spawn(Object& spawnRoot, const Data_StageRow& stageRow) {
    const auto templateLuckyBag = Template<MonsterLuckyBag>::Find(kBagTemplate);
    const std::optional<Vec3> point = WalkablePoint(spawnRoot);
    if (!templateLuckyBag || !point) return false;
    luckyBag = templateLuckyBag.Instantiate(*point);
    luckyBag->SetData(kBagKey, kBagFactor, kBagFactor);
    luckyBag->luckyBagManager = this;
    luckyBag->stageTableIdx = stageRow.m_UniqueIndex;
    return true;
}

void MapLuckyBagManager::Clear() {
    if (luckyBag) luckyBag->ShowDisappearEffect();
    DestroyLuckyBac();
}

void MapLuckyBagManager::DestroyLuckyBac() {
    if (const Ref<MonsterLuckyBag> bag = std::exchange(luckyBag, nullptr)) bag->Owner().Destroy();
}

void MapLuckyBagManager::SaveTotalGold(bool /*isIncludeStageTotal*/) {
    using namespace GameManager;
    ACCOUNT::SetLuckyBagGold(Math::SaturatingAdd(ACCOUNT::LuckyBagGold(), luckyBagGold));
    Log::Info(fmt::format("SaveTotalGold LuckyBagGold = {}", ACCOUNT::LuckyBagGold()));
}

void MapLuckyBagManager::AddGoldToTotal() {
    total += luckyBagGold;
    Log::Info(fmt::format("AddGoldToTotal total = {}", total));
}

} // namespace game
