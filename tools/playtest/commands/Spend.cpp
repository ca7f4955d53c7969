// Spends an account's earnings between runs, for measuring how fast a player grows.

#include "account/Account.h"
#include "account/CDBItem.h"
#include "account/Talent.h"
#include "data/TableExtensions.h"
#include "equipment/composition/Fusion.h"
#include "equipment/inventory/AutoEquip.h"
#include "equipment/items/ItemFacts.h"
#include "equipment/talents/Training.h"
#include "playtest/Command.h"

namespace playtest {

using namespace game;
using namespace game::GameManager;

namespace {

void WearTheBest() {
    for (const auto& [slot, item] : ChooseBestEquipment()) CDBItem::EquipItem(item, slot);
}

bool FuseOnce() {
    const std::vector<ItemPtr> candidates = Fusion::Candidates();
    if (candidates.empty()) return false;
    const ItemPtr base = std::ranges::max(candidates, {}, &CDBItem::EnchantLevel);
    return Fusion::Compose(Fusion::PicksFor(base, candidates)).has_value();
}

/// The worn item whose next level costs the least gold, of those for which there are chips enough.
ItemPtr CheapestToEnchant() {
    std::vector<ItemPtr> worn = CDBItem::GetEquipItems();
    std::erase_if(worn, [](const ItemPtr& item) {
        const Data_ItemLevelRow* cost = ItemFacts::LevelRow(*item);
        return !cost || cost->m_needItemValue1 == 0 ||
               CDBItem::GetItemCount(cost->m_needItemIndex1) < cost->m_needItemValue1;
    });
    if (worn.empty()) return nullptr;
    return std::ranges::min(worn, {}, [](const ItemPtr& item) { return ItemFacts::LevelRow(*item)->m_CoinPrice; });
}

/// Buys a talent level or an enchant level, whichever is cheaper.
bool BuyOnce() {
    const ItemPtr item = CheapestToEnchant();
    const Data_ItemLevelRow* cost = item ? ItemFacts::LevelRow(*item) : nullptr;
    if (Training::CanAffordTalent() && (!cost || Training::NextCost()->m_UseGoods <= cost->m_CoinPrice)) {
        const std::optional<int> talent = Training::ChooseTalent();
        if (!talent || !ACCOUNT::UseCoin(Training::NextCost()->m_UseGoods)) return false;
        TALENT::AddLevel(*talent);
        return true;
    }
    if (!cost || !ACCOUNT::UseCoin(cost->m_CoinPrice)) return false;
    CDBItem::UseItemCount(cost->m_needItemIndex1, cost->m_needItemValue1);
    item->Enchant();
    return true;
}

} // namespace

// spend: fuses what can be fused, wears the best, and turns gold and chips into talents and enchants.
COMMAND("spend") {
    CDBItem::Build(false);
    while (FuseOnce()) {
    }
    WearTheBest();
    while (BuyOnce()) {
    }
    driver.RunFrame();

    Answer worn = Answer::array();
    for (const ItemPtr& item : CDBItem::GetEquipItems())
        worn.push_back(fmt::format("{}+{}", item->TableIdx(), item->EnchantLevel()));
    return {{"level", ACCOUNT::Lv()}, {"talents", TALENT::Lv() - 1}, {"gold", ACCOUNT::Coin()}, {"worn", worn}};
}

} // namespace playtest
