/*
 * Lays out the shop page and decides which of its sections are on offer. `OnShow` refreshes the
 * sections first and lays them out second, because the refresh adds sections to `listProducts` and
 * removes them, and `Resize` takes both the order and the scroll position from that list. Sections
 * that were refreshed without a connection are refreshed again by a task that waits for it.
 */
#include "shop/PanelLobbyShop.h"

#include "account/CDBItem.h"
#include "account/CDBMail.h"
#include "account/Rewards.h"
#include "account/passes/CDBSpecialPackage.h"
#include "app/EngineExtensions.h"
#include "app/LobbyTutorial.h"
#include "app/NetworkBase.h"
#include "app/ServiceManager.h"
#include "app/navigation/PanelManager.h"
#include "data/TableEnums.h"
#include "data/TableManager.h"
#include "engine/content/Register.h"
#include "engine/ui/Rect.h"
#include "engine/ui/layout/ScrollView.h"
#include "shop/box/PanelLobbyShop_Box.h"
#include "shop/cards/PanelLobbyShop_Dron_Ticket.h"
#include "shop/cards/PanelLobbyShop_Gold.h"
#include "shop/cards/PanelLobbyShop_Ruby.h"
#include "shop/cards/UIShopGoldItem.h"
#include "shop/daily/PanelLobbyShop_Item.h"
#include "shop/packages/PanelLobbyShop_Avatar.h"
#include "shop/packages/PanelLobbyShop_Package.h"
#include "shop/special/PanelLobbyShop_SpecialPackage.h"
#include "shop/summon/PanelLobbyShop_Summon.h"

namespace game {
namespace {

constexpr float kRetrySeconds = 1;

struct ScrollTarget {
    int section = 0;
};

/// Only the days of the year count, so a season comes round again.
bool IsInSeason(const Data_Shop_RubyRow& product) {
    // Both ends count: a sale from day 60 to day 90 is on for day 60 and for day 90. A date that
    // yields no value sets no limit on its side.
    const int today = ServiceManager::TIME().DayOfYear();
    const auto start = Date::Parse(product.m_sale_start_date), end = Date::Parse(product.m_sale_done_date);
    return (!start || today >= start->DayOfYear()) && (!end || today <= end->DayOfYear());
}

std::optional<int> CostumeOf(const Data_Shop_RubyRow& product) {
    // The first costume in the reward group stands for the product; a group without one yields
    // nothing, and the product is then not offered.
    for (const Reward& reward : RewardsOfGroup(product.m_reward)) {
        const auto* item = TableManager::_DATA_ITEM().GetRow(reward.index);
        if (item && item->m_Type == eITEM_TYPE::COSTUME) return reward.index;
    }
    return std::nullopt;
}

bool IsOwnedOrInTheMail(int item) {
    // A costume that waits unclaimed in the mail counts as owned. Without this the product would
    // be offered again between its purchase and the opening of the mail.
    const auto holdsIt = [item](const MailPtr& mail) { return std::ranges::count(mail->ListItem(), item) > 0; };
    return CDBItem::GetItemCount(item) > 0 || std::ranges::any_of(CDBMail::GetMails(), holdsIt);
}

} // namespace

REGISTER(PanelLobbyShop, tabPackage, tabSpecialPackage, tabBox, tabItems, tabSummon, tabRuby, tabGold, tabDronTicket,
         tabAvatars, scroll, scrollContents, listProducts, productInfoSet);

Ref<PanelLobbyShop> PanelLobbyShop::Find() {
    return PanelManager::Instance().GetPanel<PanelLobbyShop>();
}

int& PanelLobbyShop::scroll_tab() {
    // The target lives in the engine's state and not in the panel, so it can be set before the
    // panel is shown. `Resize` uses it up.
    return State<ScrollTarget>().section;
}

bool PanelLobbyShop::CheckAvatarProduct(const std::string& key) {
    if (!LobbyTutorial::Get().HasReached(LobbyTutorial::eSTEP::INVENTORY_EQUIP)) return false;
    const auto* product = TableManager::_DATA_SHOP_RUBY().GetRow(key);
    if (!product || !IsInSeason(*product)) return false;
    const std::optional<int> costume = CostumeOf(*product);
    return costume && !IsOwnedOrInTheMail(*costume);
}

void PanelLobbyShop::OnShow() {
    UpdateShopInfo();
    Resize();
    // A task from an earlier showing may still be waiting for the connection; stopped here, it
    // cannot run beside a new one.
    m_coUpdateShop.Stop();
    if (!NetworkBase::isConnect()) m_coUpdateShop = StartTask(coUpdateShop());
}

void PanelLobbyShop::OnLocalize() {
    tabItems->OnLocalize();
}

void PanelLobbyShop::UpdateShopInfo() {
    SetActiveSafe(productInfoSet, false);
    tabPackage->UpdateUI();
    tabBox->UpdateUI();
    tabItems->Show();
    tabSummon->Show();
    tabRuby->Show();
    tabGold->Show();
    tabDronTicket->Show();
    UpdateSpecialPackage();
    for (const Ref<PanelLobbyShop_Avatar> card : tabAvatars) UpdateAvatar(*card);
}

void PanelLobbyShop::UpdateSpecialPackage() {
    if (CDBSpecialPackage::IsActive() || !LobbyTutorial::Get().HasReached(LobbyTutorial::eSTEP::EQUIP_COMPOSE)) {
        tabSpecialPackage->SetActive(false);
        std::erase(listProducts, tabSpecialPackage->GetComponent<Rect>());
    } else {
        tabSpecialPackage->Show();
    }
}

void PanelLobbyShop::UpdateAvatar(PanelLobbyShop_Avatar& card) {
    const auto isListed = [this](const Component& section) {
        return std::ranges::count(listProducts, section.GetComponent<Rect>()) > 0;
    };
    const bool offered = CheckAvatarProduct(card.TableName);
    card.SetActive(offered);
    if (!offered) {
        // An inactive card must leave the list as well, because the list's positions are what
        // `scroll_tab` counts. Erasing a card that is not listed does nothing.
        std::erase(listProducts, card.GetComponent<Rect>());
        return;
    }
    card.Show();
    // A card already listed keeps its place, so repeated refreshes add no duplicates. A new one
    // goes in at position 2 while the special package is listed and at position 1 otherwise, so
    // the list must already hold that many sections. A second card inserted at the same position
    // pushes the first one down.
    if (!isListed(card))
        listProducts.insert(listProducts.begin() + (isListed(*tabSpecialPackage) ? 2 : 1), card.GetComponent<Rect>());
}

void PanelLobbyShop::Resize() {
    // Moving each section to the end in turn leaves the siblings in the order of the list.
    for (const Ref<Rect> section : listProducts) section->Owner().SetAsLastSibling();
    float offset = 0;
    // Adds up the heights of the sections above the target. With `scroll_tab` at 2 and heights of
    // 300 and 500 the offset is 800; if the first of the two is inactive it is 500. The exchange
    // resets the target to 0, so the next layout starts at the top, a negative target counts as 0,
    // and one beyond the end stops at the last section.
    for (const Ref<Rect> section : std::views::take(listProducts, std::max(std::exchange(scroll_tab(), 0), 0))) {
        if (section->ActiveInHierarchy()) offset += section->Size().y;
    }
    scroll->SetOffset(offset);
}

void PanelLobbyShop::UpdatePackageTab() {
    tabPackage->UpdateUI();
}

void PanelLobbyShop::UpdateBoxTab() {
    tabBox->UpdateUI();
}

void PanelLobbyShop::ScrollToTargetItem(const Rect& target) {
    scroll->ScrollTo(target);
}

bool PanelLobbyShop::SettingLobbyBadge() {
    const Ref<UIShopGoldItem> gold = tabGold->CardWithBadge();
    return (gold && gold->LoadActivatedBadge()) || tabBox->LoadActivatedBadge() || tabItems->LoadActivatedBadge();
}

void PanelLobbyShop::SetTutorial() {
    // From the boxes' heading down, so that the section above is not left cut in half under the top bar.
    scroll->ScrollToStart(*tabBox->GetComponent<Rect>());
    scroll->SetLocked(true);
    tabBox->SetTutorial([scroll = scroll] { scroll->SetLocked(false); });
}

Task PanelLobbyShop::coUpdateShop() {
    while (!NetworkBase::isConnect()) co_await Wait::Seconds(kRetrySeconds);
    // These sections are filled once more now that there is a connection; the others keep what
    // `OnShow` gave them.
    tabBox->UpdateUI();
    tabItems->Show();
    tabSummon->Show();
    tabPackage->UpdateUI();
}

} // namespace game
