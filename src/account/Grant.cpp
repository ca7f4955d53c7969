/*
 * Turns an id and a count into currency, experience, energy, items or mail, by the type of the
 * id's row in the total index. `AddItem` picks the branch, `GrantItems` settles whether items go
 * to the inventory or the mail, and `_EventToMail` passes the news of a mailed grant to the
 * screens. The returned value only describes the grant for display.
 */
#include "account/Grant.h"

#include "account/Account.h"
#include "account/CDBItem.h"
#include "account/CDBMail.h"
#include "account/Energy.h"
#include "account/RecordEvents.h"
#include "data/TableExtensions.h"
#include "data/text/STR.h"
#include "engine/time/Clock.h"

namespace game::GameManager {
namespace {

constexpr int kOverflowMailDays = 30;

/// Returns false if they had to go to the mail.
bool GrantItems(const Data_ItemRow& item, int count, bool skipFullNotice) {
    // This leans on the order of the enum: `COSTUME` and the types after it bypass the inventory
    // check and go in as one call with the whole count. Where a new type is placed decides its
    // path.
    if (item.m_Type >= eITEM_TYPE::COSTUME) {
        CDBItem::MakeNewItem(item.m_UniqueIndex, count, 0);
        return true;
    }
    // Asked once for the whole count, so a grant is never split between the inventory and the
    // mail.
    if (CDBItem::IsFull()) {
        CDBMail::SetData(STR::TXT_INVENTORY_MAX_MAIL_TITLE(), STR::TXT_INVENTORY_MAX_MAIL_BODY(),
                         Clock::Uptime().AddDays(kOverflowMailDays).ToString(), item.m_UniqueIndex, count, true);
        if (!skipFullNotice) _EventToMail().Fire(ToMail::InventoryFull);
        return false;
    }
    // These types are made one at a time: a count of 3 gives three calls with a count of 1, and a
    // count of 0 makes nothing.
    for (int i = 0; i < count; ++i) CDBItem::MakeNewItem(item.m_UniqueIndex, 1, 0);
    return true;
}

} // namespace

TotalItem AddItem(int itemId, int count, bool skipFullNotice) {
    const auto* grant = TableManager::_DATA_TOTALINDEX().GetRow(itemId);
    if (!grant) {
        RecordChanged(SYNC_TYPE::ITEM);
        return {};
    }

    // Null for an id without an item row, as a currency may be, so only the cases that check it
    // may read it.
    const auto* item = TableManager::_DATA_ITEM().GetRow(itemId);
    TotalItem result{itemId, count, grant->m_Icon, TableExtensions::GetName(grant), grant->m_Type};
    switch (grant->m_Type) {
        case eTOTAL_TYPE::CASH: ACCOUNT::AddCash(count); break;
        case eTOTAL_TYPE::PREMIUMCASH: ACCOUNT::AddPremiumCash(count); break;
        case eTOTAL_TYPE::COIN: ACCOUNT::AddCoin(count); break;
        case eTOTAL_TYPE::ACCOUNT_EXP: ACCOUNT::AddExp(count); break;
        case eTOTAL_TYPE::ENERGY: ENERGY::AddEnergy(count); break;
        case eTOTAL_TYPE::ITEM:
            // Mailed items keep the icon of the total index, because `GrantItems` then returns
            // false.
            if (item && GrantItems(*item, count, skipFullNotice)) result._icon = item->m_Icon;
            break;
        case eTOTAL_TYPE::BOX:
            if (!item) return {};
            CDBMail::SendBoxes(*item, count);
            _EventToMail().Fire(ToMail::Box);
            break;
        default: break;
    }
    return result;
}

Event<ToMail>& _EventToMail() {
    // Heard by a listener added before main: nothing here belongs to an engine.
    static Event<ToMail> toMail;
    return toMail;
}

} // namespace game::GameManager
