/*
 * Chooses mails in two passes. The candidates are first split into currencies, which are all
 * taken, and the rest, which then compete for the free places in mailbox order.
 */
#include "lobby/mail/MailsThatFit.h"

#include "account/Account.h"
#include "account/CDBItem.h"
#include "data/TableManager.h"

namespace game {
namespace {

// Needs a mail with at least one grant, which IsCandidate tests before the other helpers run.
int FirstGrant(const MailPtr& mail) {
    return mail->ListItem().front();
}

eTOTAL_TYPE KindOf(const MailPtr& mail) {
    return TableManager::_DATA_TOTALINDEX().GetRow(FirstGrant(mail))->m_Type;
}

bool IsCandidate(const MailPtr& mail) {
    if (mail->IsExpired() || mail->ListItem().empty()) return false;
    const Data_ItemRow* item = TableManager::_DATA_ITEM().GetRow(FirstGrant(mail));
    // The index row is required because KindOf later reads it without a test.
    return TableManager::_DATA_TOTALINDEX().GetRow(FirstGrant(mail)) && !(item && item->m_Type == eITEM_TYPE::COSTUME);
}

bool IsCurrency(const MailPtr& mail) {
    using enum eTOTAL_TYPE;
    return std::ranges::count(std::array{CASH, COIN, ENERGY, QUEST_POINT, ACCOUNT_EXP}, KindOf(mail)) > 0;
}

bool Stacks(const MailPtr& mail, const std::vector<MailPtr>& chosen) {
    const int id = FirstGrant(mail);
    const Data_ItemRow* item = TableManager::_DATA_ITEM().GetRow(id);
    if (!item || item->m_Countble <= 0) return false;
    // If the same id is already chosen, its kind decides; otherwise the inventory must hold that
    // id.
    if (std::ranges::count(chosen, id, FirstGrant) > 0)
        return KindOf(mail) != eTOTAL_TYPE::ITEM && KindOf(mail) != eTOTAL_TYPE::BOX;
    return std::ranges::count(CDBItem::GetItemList(), id, &CDBItem::TableIdx) > 0;
}

} // namespace

std::vector<MailPtr> MailsThatFit() {
    std::vector<MailPtr> chosen, bulky;
    for (const MailPtr& mail : CDBMail::GetMails()) {
        if (IsCandidate(mail)) (IsCurrency(mail) ? chosen : bulky).push_back(mail);
    }

    auto freePlaces = GameManager::ACCOUNT::INVENTORY_MAX - std::ssize(CDBItem::GetItemList());
    for (const MailPtr& mail : bulky) {
        // While places remain, a mail that would stack uses one up too. With 2 places and 4 mails,
        // the first 2 get in and the others must stack.
        if (freePlaces-- > 0 || Stacks(mail, chosen)) chosen.push_back(mail);
    }
    return chosen;
}

} // namespace game
