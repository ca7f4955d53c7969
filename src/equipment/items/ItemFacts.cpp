/*
 * Looks up the table rows for an item's enchant level and turns pairs of such rows into text, one
 * line per stat. Both texts share one loop and differ only in the function that words a value. The
 * two orderings at the end compare items by their table rows, so the items they are given must
 * have one.
 */
#include "equipment/items/ItemFacts.h"

#include "data/TableExtensions.h"
#include "data/TableManager.h"
#include "data/text/STR.h"
#include "data/text/ShownNumber.h"
#include "engine/text/Text.h"

namespace game {
namespace {

/// The equipment popup shows a weapon's reload time instead.
constexpr std::string_view kFireRateKey = "TXT_ITEM_STATUS_ATTSPEED";

/// `describe(key, now, next)` gives the text of a stat's value, or none to leave its line out.
template <class Describe>
std::string StatLines(const Data_ItemAbilityRow* row, const Data_ItemAbilityRow* rowNext, Describe describe) {
    std::string lines;
    if (!row) return lines;
    const auto now = TableExtensions::GetItemStats(*row);
    // Without a next row a default one stands in, so that the loop can read both lists at the same
    // index.
    const auto next = TableExtensions::GetItemStats(rowNext ? *rowNext : Data_ItemAbilityRow());
    for (size_t i = 0; i < now.size(); ++i) {
        const std::string value = describe(now[i].textKey, now[i].value, next[i].value);
        if (!value.empty()) lines += Replace(STR::To(now[i].textKey), "[#VALUE]", value) + "\n";
    }
    return lines;
}

} // namespace

const Data_ItemLevelRow* ItemFacts::LevelRow(const CDBItem& item) {
    if (!item.ItemRow()) return nullptr;
    return TableExtensions::GetRow(TableManager::_DATA_ITEMLEVEL(), item.ItemRow()->m_linkLevel, item.EnchantLevel());
}

const Data_ItemAbilityRow* ItemFacts::AbilityRow(const CDBItem& item, int levelsAhead) {
    if (!item.ItemRow()) return nullptr;
    // Null past the last level in the table, which the text functions take as no next level.
    return TableExtensions::GetRow(TableManager::_DATA_ITEMABILITY(), item.ItemRow()->m_linkAbility,
                                   item.EnchantLevel() + levelsAhead);
}

std::string ItemFacts::StatText(const Data_ItemAbilityRow* row, const Data_ItemAbilityRow* rowNext) {
    return StatLines(row, rowNext, [](std::string_view key, float now, float next) -> std::string {
        if (key == kFireRateKey) return {};
        // From 10 to 12 reads "10 (12)", from 0 to 5 "0 (5)", and an unchanged 10 just "10". A
        // stat that stays at 0 gets no line.
        if (next > now)
            return Format("{0} (<color=#00ff00ff>{1}</color>)", KroString::ShownNumber(now),
                          KroString::ShownNumber(next));
        return now > 0 ? KroString::ShownNumber(now) : "";
    });
}

std::string ItemFacts::IncreaseText(const Data_ItemAbilityRow* row, const Data_ItemAbilityRow* rowNext) {
    return StatLines(row, rowNext, [](std::string_view, float now, float next) {
        // The key is ignored here, so a rise in fire rate does get its line.
        return next > now ? KroString::ShownNumber(next) : "";
    });
}

bool ItemFacts::ByType(const ItemPtr& a, const ItemPtr& b) {
    return a->Type() == b->Type() ? ByGrade(a, b) : a->Type() < b->Type();
}

bool ItemFacts::ByGrade(const ItemPtr& a, const ItemPtr& b) {
    const auto rank = [](const CDBItem& item) {
        // Tuples compare from left to right. The grade is negated so that grade 5, as -5, comes
        // before grade 3.
        return std::tuple(-item.ItemRow()->m_Grade, item.Type(), item.TableIdx());
    };
    return rank(*a) < rank(*b);
}

} // namespace game
