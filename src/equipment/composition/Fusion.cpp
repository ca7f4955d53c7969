/*
 * Decides which items can be fused and carries the fusion out. `Candidates` cuts the inventory
 * down to groups that are large enough, `PicksFor` and `AddListAuto` choose from that list, and
 * `Compose` trades the chosen items for the recipe's result. The first source is the base: its
 * group selects the recipe, so the sources must not be empty.
 */
#include "equipment/composition/Fusion.h"

#include <map>
#include "account/quests/QuestManager.h"
#include "data/TableManager.h"
#include "equipment/items/ItemFacts.h"

namespace game {
namespace {

// Grants the materials as it goes, and adds them up only for display: two items that return 10 and
// 5 of one material give a count of 15. An item with no level row, no positive amount or an
// unknown material returns nothing.
Reward RefundMaterials(std::span<const ItemPtr> items) {
    Reward refund;
    for (const ItemPtr& item : items) {
        const Data_ItemLevelRow* row = ItemFacts::LevelRow(*item);
        if (!row || row->m_ExchangeItemValue <= 0 || !TableManager::_DATA_ITEM().GetRow(row->m_ExchangeItem)) continue;
        CDBItem::MakeNewItem(row->m_ExchangeItem, row->m_ExchangeItemValue, 0);
        refund = {row->m_ExchangeItem, refund.count + row->m_ExchangeItemValue};
    }
    return refund;
}

} // namespace

int Fusion::GroupOf(const CDBItem& item) {
    return item.Type() == eITEM_TYPE::MATERIAL || item.Type() == eITEM_TYPE::COSTUME ? 0 : item.ItemRow()->m_LinkFusion;
}

std::vector<ItemPtr> Fusion::Candidates() {
    std::vector<ItemPtr> items = CDBItem::GetItemList();
    std::erase_if(items, [](const ItemPtr& item) { return item->IsRemove() || GroupOf(*item) == 0; });
    std::map<int, size_t> groupSizes;
    for (const ItemPtr& item : items) ++groupSizes[GroupOf(*item)];
    // Sizes are counted before this erasure, so a group is judged whole: one of two items goes,
    // one of four stays complete.
    std::erase_if(items, [&](const ItemPtr& item) { return groupSizes[GroupOf(*item)] < kSources; });
    // `AddListAuto` relies on this order, as it only joins neighbours with the same table id.
    std::ranges::stable_sort(items, {}, &CDBItem::TableIdx);
    return items;
}

std::vector<ItemPtr> Fusion::PicksFor(const ItemPtr& base, std::vector<ItemPtr> candidates) {
    std::ranges::stable_sort(candidates, {}, &CDBItem::EnchantLevel);
    std::vector<ItemPtr> picks{base};
    for (const ItemPtr& item : candidates) {
        if (picks.size() < kSources && item != base && GroupOf(*item) == GroupOf(*base)) picks.push_back(item);
    }
    return picks;
}

std::vector<ItemPtr> Fusion::AddListAuto(const std::vector<ItemPtr>& candidates) {
    std::vector<ItemPtr> triples, run;
    for (const ItemPtr& item : candidates) {
        // A run that falls short of three is dropped when the id changes: of seven alike, six are
        // taken and one is left.
        if (!run.empty() && run.front()->TableIdx() != item->TableIdx()) run.clear();
        run.push_back(item);
        if (run.size() == kSources) std::ranges::copy(std::exchange(run, {}), std::back_inserter(triples));
    }
    return triples;
}

std::optional<Fusion::Outcome> Fusion::Compose(const std::vector<ItemPtr>& sources) {
    const CDBItem& base = *sources.front();
    const auto* recipe = TableManager::_DATA_ITEM_FUSION().GetRow(GroupOf(base));
    if (!recipe || !TableManager::_DATA_ITEM().GetRow(recipe->m_ResultItem)) return {};

    Outcome outcome;
    // The base is left out, as its enchant level passes to the result.
    outcome.refund = RefundMaterials(std::span(sources).subspan(1));
    outcome.result = CDBItem::MakeNewItem(recipe->m_ResultItem, 1, base.EnchantLevel());
    const auto worn = std::ranges::find_if(sources, [](const ItemPtr& item) { return item->IsEquip(); });
    if (worn != sources.end()) CDBItem::EquipItem(outcome.result, (*worn)->EquipSlot());
    for (const ItemPtr& item : sources) CDBItem::RemoveItem(item->UniqueIndex());
    QuestManager::Instance().UpdateQuest(eQUEST_TRIGGER::equip_compose);
    return outcome;
}

} // namespace game
