/*
 * Turns a store product into what the player gets. On waking it indexes the product rows by store
 * id; `HandOver` keeps the caller's callback and passes the id to `OnSuccessful`, which announces
 * the purchase, counts it for the quests, gives the contents by type and then runs the callback.
 * Rubies go straight to the account, while packages and bundles arrive by mail.
 */
#include "shop/IAPManager.h"

#include "account/Account.h"
#include "account/CDBMail.h"
#include "account/PointOfChurn.h"
#include "account/Rewards.h"
#include "account/passes/CDBPass.h"
#include "account/passes/CDBSpecialPackage.h"
#include "account/quests/QuestManager.h"
#include "app/popups/UIPopupMessage.h"
#include "data/TableEnums.h"
#include "data/TableExtensions.h"
#include "data/TableManager.h"
#include "data/text/STR.h"
#include "engine/content/Register.h"
#include "engine/text/Format.h"
#include "engine/text/Text.h"

namespace game {
namespace {

using namespace GameManager;

void MailBundle(int group) {
    for (const Reward& reward : RewardsOfGroup(group)) {
        // A reward whose index has no row in the total index is skipped, and the rest of the group
        // is still mailed.
        if (const auto* grant = TableManager::_DATA_TOTALINDEX().GetRow(reward.index))
            CDBMail::SendGrant(TableExtensions::GetName(grant), reward.index, reward.count);
    }
}

void RemoveAds() {
    // With the flag already set nothing changes, and the message is not shown again.
    if (ACCOUNT::ADS() != 0) return;
    ACCOUNT::SetADS(1);
    UIPopupMessage::ShowOK(STR::To("TXT_SHOP_ABS_PACKAGE"));
}

void Give(const Data_Shop_RubyRow& product) {
    switch (product.m_type) {
        case IAPManager::kRubies: ACCOUNT::AddPremiumCash(product.m_sell_ruby_count); break;
        case IAPManager::kBattlePass: CDBPass::ActivePass(); break;
        case IAPManager::kSpecialPackage: CDBSpecialPackage::ActivePackage(); break;
        case IAPManager::kAdRemoval: RemoveAds(); break;
        case IAPManager::kPackage:
            CDBMail::GetPackage(product);
            UIPopupMessage::ShowOK(STR::TXT_ITEM_TO_MAIL());
            break;
        case IAPManager::kBundle:
            MailBundle(product.m_reward);
            UIPopupMessage::ShowOK(STR::TXT_ITEM_TO_MAIL());
            break;
        default: break;
    }
}

} // namespace

REGISTER(IAPManager);

void IAPManager::OnWake() {
    // The map points into the table, so the rows must stay where they are. If two rows share a
    // store id, `emplace` keeps the first.
    for (const auto& row : TableManager::_DATA_SHOP_RUBY()) dicRubby.emplace(row.m_store_id_android, &row);
}

void IAPManager::HandOver(const Data_Shop_RubyRow* product, Callback<std::string> cb) {
    if (!product) return;
    // The callback is not cleared after use, so each call must replace it; the empty default drops
    // the one from an earlier purchase.
    Instance().m_cb = std::move(cb);
    Instance().OnSuccessful(product->m_store_id_android);
}

void IAPManager::OnSuccessful(const std::string& productName) {
    if (!dicRubby.contains(productName)) return;
    const Data_Shop_RubyRow& product = *dicRubby.at(productName);
    UIPopupMessage::ShowOK(Replace(STR::TXT_POPUP_MESSAGE_BUY_RUBY(), "[#NAME]", STR::To(product.m_name)));
    QuestManager::Instance().UpdateQuest(eQUEST_TRIGGER::item_buy, 1, eTOTAL_INDEX::CASH);
    Give(product);
    // Comes after `Give`, so a callback that refreshes a screen finds the account already changed.
    m_cb(product.m_name);
    AddPointOfChurnAction(Format("Buy{0}", product.m_type));
}

} // namespace game
