#include "battle/npcs/MapLuckyBagManager.h"

#include "account/Account.h"
#include "account/events/CDBEvent.h"
#include "battle/BattleManager.h"
#include "data/TableManager.h"
#include "engine/content/Register.h"
#include "units/monsters/props/MonsterLuckyBag.h"

namespace game {

REGISTER(MapLuckyBagManager);

namespace {

constexpr const char* kBagTemplate = "Prefabs/Monster/5_Color/Purple/Event_LuckyBag";
constexpr const char* kBagKey = "1ch_18_g1_n_bug_p";
constexpr float kBagFactor = 10;

const Data_EventRow* EventRow() {
    return TableManager::_DATA_EVENT().GetRow(CDBEvent::kNewYear);
}

} // namespace

bool MapLuckyBagManager::IsNewYearEvent() {
    return EventRow() && CDBEvent::IsWithinDates(*EventRow());
}

bool MapLuckyBagManager::IsLuckyBagAvailable() {
    const auto draw = static_cast<float>(Random::Range(0, 100));
    return BattleManager::Run().eventObjectNum > 0 && EventRow() && EventRow()->m_dropRate >= draw;
}

void MapLuckyBagManager::CreateLuckyBag(Object& spawnRoot, const Data_StageRow& stageRow) {
    if (!IsLuckyBagAvailable() || !Spawn(spawnRoot, stageRow)) return;
    GameManager::ACCOUNT::SetLeftLuckyBagCount(--BattleManager::Run().eventObjectNum);
}

bool MapLuckyBagManager::Spawn(Object& spawnRoot, const Data_StageRow& stageRow) {
    const auto templateLuckyBag = Template<MonsterLuckyBag>::Find(kBagTemplate);
    if (!templateLuckyBag || spawnRoot.ChildCount() == 0) return false;
    luckyBag = templateLuckyBag.Instantiate(spawnRoot.Child(Random::Range(0, spawnRoot.ChildCount())).Position());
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
