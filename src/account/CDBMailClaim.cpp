// Claiming a mail.

#include "account/CDBItem.h"
#include "account/CDBMail.h"
#include "account/Grant.h"
#include "account/Rewards.h"
#include "account/passes/CDBPass.h"
#include "account/passes/CDBSpecialPackage.h"
#include "app/CChanceData.h"
#include "app/NetworkBase.h"
#include "data/TableExtensions.h"
#include "data/text/STR.h"

namespace game {
namespace {

// `State` finds its object by type, so each event has a type of its own and stays apart from other
// events with the same argument.
struct WearEvent : Event<bool> {};
struct CostumeEvent : Event<int> {};

// An id without a row gives the enum's zero value, which looks like a real kind. `Claim` therefore
// looks for the row itself before it switches on this.
eTOTAL_TYPE KindOf(int id) {
    const auto* grant = TableManager::_DATA_TOTALINDEX().GetRow(id);
    return grant ? grant->m_Type : eTOTAL_TYPE{};
}

// Each row weighs in with its own chance. `CanPay` and `OpenBoxes` both build the list here, so
// what is checked is what is drawn from.
CChanceData<const Data_Item_BoxRow*> ContentsOf(int box) {
    CChanceData<const Data_Item_BoxRow*> contents;
    for (const auto* row : TableExtensions::GetRows(TableManager::_DATA_ITEM_BOX(), box)) {
        contents.AddData(row, row->m_Chance);
    }
    return contents;
}

/// False if claiming this grant now would lose it.
bool CanPay(int id) {
    switch (KindOf(id)) {
        case eTOTAL_TYPE::BOX: return ContentsOf(id).Count() > 0;
        case eTOTAL_TYPE::PACKAGE_BATTLE_PASS:
        case eTOTAL_TYPE::PACKAGE_14DAY: return NetworkBase::isConnect() && CDBPass::IsOnSale();
        default: return true;
    }
}

// The event fires after `AddItem`, so a listener that offers the costume hears of it once it has
// been granted.
void ClaimItem(int id, int count) {
    const auto* item = TableManager::_DATA_ITEM().GetRow(id);
    if (!item) return;
    GameManager::AddItem(id, count);
    if (item->m_Type == eITEM_TYPE::COSTUME) CDBMail::_EventCostumeClaimed().Fire(id);
}

// `GetPackage` sends further mails instead of paying directly, so the mailbox can grow in the
// middle of a claim.
void ClaimPackage(std::string_view product) {
    if (const auto* row = TableManager::_DATA_SHOP_RUBY().GetRow(product)) CDBMail::GetPackage(*row);
}

} // namespace

Event<bool>& CDBMail::_EventWearCostume() {
    return State<WearEvent>();
}

Event<int>& CDBMail::_EventCostumeClaimed() {
    return State<CostumeEvent>();
}

void CDBMail::WearCostume(int id, bool wear) {
    if (wear) CDBItem::EquipItem(id, eITEM_SLOT::COSTUME);
    _EventWearCostume().Fire(wear);
}

bool CDBMail::GetReward(bool getAll) {
    // By the index, since this may be an object from before the mailbox was rebuilt.
    const bool isListed = std::ranges::count(GetMails(), m_uniqueIndex, &CDBMail::UniqueIndex) > 0;
    // Every grant is checked before the first is paid. A mail with an item and an empty box thus
    // stays whole, instead of paying the item again at each try.
    if (data.isClear || !isListed || !std::ranges::all_of(data.listItem, CanPay)) return false;

    // The two lists run in parallel, so there must be a count for each item.
    for (size_t i = 0; i < data.listItem.size(); ++i) Claim(data.listItem[i], data.listItemCount[i], getAll);
    data.isRewardGet = true;
    SetClear();
    return true;
}

void CDBMail::Claim(int id, int count, bool getAll) {
    if (!TableManager::_DATA_TOTALINDEX().GetRow(id)) return;
    switch (KindOf(id)) {
        case eTOTAL_TYPE::ITEM: ClaimItem(id, count); break;
        case eTOTAL_TYPE::BOX: OpenBoxes(id, count, getAll); break;
        case eTOTAL_TYPE::PACKAGE_BATTLE_PASS: CDBPass::ActivePass(); break;
        case eTOTAL_TYPE::PACKAGE_14DAY: CDBSpecialPackage::ActivePackage(); break;
        case eTOTAL_TYPE::PACKAGE_STARTER_1: ClaimPackage("TXT_SHOP_PACKAGE_1"); break;
        case eTOTAL_TYPE::PACKAGE_STARTER_2: ClaimPackage("TXT_SHOP_PACKAGE_2"); break;
        case eTOTAL_TYPE::PACKAGE_WEEKLY: ClaimPackage("TXT_SHOP_PACKAGE_3"); break;
        default: GameManager::AddItem(id, count); break;
    }
}

void CDBMail::OpenBoxes(int id, int count, bool getAll) {
    const auto contents = ContentsOf(id);
    for (int i = 0; i < count; ++i) {
        // The draw is dereferenced unchecked, which relies on `CanPay` having refused a box
        // without contents. A count of 3 makes three draws from the same list.
        const Data_Item_BoxRow& drawn = *contents.GetRandom();
        GameManager::AddItem(drawn.m_ItemId, drawn.m_ItemCount);
        m_draws.push_back({drawn.m_ItemId, drawn.m_ItemCount});
    }
    // With `getAll` the draws stay in `m_draws` for the caller to show together.
    if (getAll || m_draws.empty()) return;
    Rewards drawn;
    for (const Draw& draw : m_draws) drawn.push_back({draw.itemId, draw.count});
    // A single draw is shown under its item's name, several under no title.
    ShowRewards(drawn,
                drawn.size() == 1 ? TableExtensions::GetName(TableManager::_DATA_ITEM().GetRow(drawn[0].index)) : "");
}

} // namespace game
