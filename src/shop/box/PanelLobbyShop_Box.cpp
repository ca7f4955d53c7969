/*
 * Sells and opens the shop's treasure box, for rubies, for keys, for an advertisement or free in
 * the tutorial. `UpdateUI` loads the box's row, which the other methods need, and picks the
 * buttons to show. Each way of opening settles its own price or limit, chooses the contents and
 * passes them to `EventOpenBox`, which gives the items, shows the result and refreshes the
 * section. Price and limit have to be settled first, because that refresh reads the keys and the
 * free box's timer again.
 */
#include "shop/box/PanelLobbyShop_Box.h"

#include "account/Account.h"
#include "account/CDBItem.h"
#include "account/DailyLimits.h"
#include "account/Grant.h"
#include "account/PointOfChurn.h"
#include "account/quests/QuestManager.h"
#include "app/EngineExtensions.h"
#include "app/LobbyTutorial.h"
#include "app/NetworkBase.h"
#include "app/ServiceManager.h"
#include "app/popups/PopupManager.h"
#include "app/popups/Refusals.h"
#include "data/TableEnums.h"
#include "data/TableManager.h"
#include "engine/content/Register.h"
#include "engine/text/Format.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "online/AnalyticsManager.h"
#include "online/ads/SDKManager.h"
#include "shop/Till.h"
#include "shop/box/UIPopupShopBuyResult.h"
#include "shop/box/UIPopupSummonHelp.h"

namespace game {
namespace {

using namespace GameManager;
using DailyLimits::SecondsToFreeBox;
using DailyLimits::SetFreeBoxTime;
using TYPE = UIPopupShopBuyResult::TYPE;

constexpr int kTen = UIPopupShopBuyResult::kTen;
constexpr int kTutorialDraw = 10000000;

void ShowOnly(const std::vector<Ref<Button>>& buttons, Ref<Button> shown) {
    // The button must be in the list to be shown; with one from elsewhere, the whole list ends up
    // hidden.
    for (const Ref<Button> button : buttons) button->SetActive(button == shown);
}

} // namespace

REGISTER(PanelLobbyShop_Box, listBtn, listBtn10, btnPurchase, btnPurchaseTickect, btnPurchaseAds, btnTutorialFree,
         btnPurchase10, btnPurchaseTickect10, btnHelp, txtTitle, txtPrice1, txtPrice10, txtTicketCount,
         txtTicketCount10, txtRemainTime, goBdgedFree, goRemainTime);

void PanelLobbyShop_Box::OnStart() {
    SetEventOnClick(btnPurchase, [this] { Purchase(1, false); });
    SetEventOnClick(btnPurchase10, [this] { Purchase(kTen, false); });
    SetEventOnClick(btnPurchaseTickect, [this] { UseKeys(1); });
    SetEventOnClick(btnPurchaseTickect10, [this] { UseKeys(kTen); });
    SetEventOnClick(btnPurchaseAds, this, &PanelLobbyShop_Box::EventClickPurchaseAds);
    SetEventOnClick(btnTutorialFree, this, &PanelLobbyShop_Box::OpenTutorialBox);
    SetEventOnClick(btnHelp, this, &PanelLobbyShop_Box::EventHelp);
}

void PanelLobbyShop_Box::OnFrame() {
    if (dTotalSeconds <= 0) return;
    fTime += Time::Delta();
    if (fTime < 1) return;
    // Takes off the time that really passed, not a flat second: after 1.02 seconds of frames, 1.02
    // goes. The countdown so keeps pace at any frame rate, and the text changes about once a
    // second.
    dTotalSeconds -= std::exchange(fTime, 0);
    ShowRemainingTime();
}

void PanelLobbyShop_Box::UpdateUI() {
    row = TableManager::_DATA_SHOP_TREASURE_BOX().GetRow(BOX_INDEX);
    if (!row) return Till::ReportMissingRow();

    const int keys = CDBItem::GetItemCount(row->m_ticektIndex);
    txtPrice1->SetText(Format("X{0}", row->m_price_ruby));
    txtPrice10->SetText(Format("X{0}", row->m_price_ruby_10));
    txtTicketCount->SetText(Format("{0}/{1}", keys, row->m_ticketCount));
    txtTicketCount10->SetText(Format("{0}/{1}", keys, row->m_ticketCount10));
    // The later choices override the earlier ones for the single box: keys or rubies first, then
    // the advertisement if the free box is due, and the tutorial above all. The button for ten
    // depends on the keys alone.
    ShowOnly(listBtn, keys >= row->m_ticketCount ? btnPurchaseTickect : btnPurchase);
    ShowOnly(listBtn10, keys >= row->m_ticketCount10 ? btnPurchaseTickect10 : btnPurchase10);

    if (NetworkBase::isConnect()) {
        dTotalSeconds = SecondsToFreeBox();
        if (dTotalSeconds <= 0) {
            ShowOnly(listBtn, btnPurchaseAds);
            goBdgedFree->SetActive(true);
        }
    }
    if (m_onTutorialBox) ShowOnly(listBtn, btnTutorialFree);
    ShowRemainingTime();
}

void PanelLobbyShop_Box::ShowRemainingTime() {
    const Span left = Span::FromSeconds(dTotalSeconds);
    const bool waiting = dTotalSeconds > 0;
    goRemainTime->SetActive(waiting);
    // The hours are the total, so a wait of more than a day does not start again at zero: 90065
    // seconds give "25:01:05".
    txtRemainTime->SetText(
        waiting ? Format("{0}:{1:D2}:{2:D2}", Math::ToInt(left.TotalHours()), left.Minutes(), left.Seconds()) : "");
}

bool PanelLobbyShop_Box::LoadActivatedBadge() {
    // Asks for the limit itself and not for `dTotalSeconds`, which stays unset until `UpdateUI`
    // has run with a connection.
    return SecondsToFreeBox() <= 0;
}

void PanelLobbyShop_Box::SetTutorial(Callback<> cb) {
    if (!LobbyTutorial::Get().IsProceedingAt(LobbyTutorial::eSTEP::SHOP_BOX_GACHA)) return;
    // The stored callback doubles as the sign that the tutorial's box is waiting: `UpdateUI` shows
    // the free button for as long as there is one.
    m_onTutorialBox = std::move(cb);
    ShowOnly(listBtn, btnTutorialFree);
}

void PanelLobbyShop_Box::Purchase(int count, bool isRe) {
    if (!row || !NetworkBase::isConnect()) return;
    const int firstPrice = count == 1 ? row->m_price_ruby : row->m_price_ruby_10;
    const int againPrice = count == 1 ? row->m_price_ruby_reopen : row->m_price_ruby_10_reopen;
    // A repeat from the result popup comes back here with `isRe` set and pays the reopening price.
    // It passes the same checks as the first purchase, so a player who has run out of rubies is
    // stopped.
    const int price = isRe ? againPrice : firstPrice;
    if (!Till::RequireRubies(price)) return;

    ACCOUNT::UseCash(price);
    EventOpenBox(Till::Draw(row->m_boxItemGroup, count), TYPE::CASH,
                 [this, count](bool again) { Purchase(count, again); });
    AnalyticsManager::SendTotalEvent("use_cash", "use_cash_box", firstPrice);
    AddPointOfChurnAction(Format("cash_box{0}", count));
}

void PanelLobbyShop_Box::UseKeys(int count) {
    if (!row || !NetworkBase::isConnect()) return;
    const int keys = count == 1 ? row->m_ticketCount : row->m_ticketCount10;
    // The key button is shown only when there are enough keys, but a repeat comes from the result
    // popup without passing that choice, so the count is checked again.
    if (CDBItem::GetItemCount(row->m_ticektIndex) < keys) return;

    // Must come before `EventOpenBox`. With 10 keys held and 10 needed, the refresh then counts 0
    // and goes back to the ruby button.
    CDBItem::UseItemCount(row->m_ticektIndex, keys);
    AnalyticsManager::SendTotalEvent("use_ticket", "use_ticket_box", count);
    // Keys have no reopening price, so the flag is ignored.
    EventOpenBox(Till::Draw(row->m_boxItemGroup, count), TYPE::KEY, [this, count](bool) { UseKeys(count); });
}

void PanelLobbyShop_Box::EventClickPurchaseAds() {
    if (!row || !RequireOnline()) return;
    const auto onAd = [self = Ref(this)](bool earned) {
        // The advertisement may end after this section is gone, so the reference is tested before
        // use. Nothing is opened unless the reward was earned.
        if (earned && self) self->OpenFreeBox();
    };
    SDKManager::AdsEvent(onAd, eADsType::SHOP_BOX);
    goBdgedFree->SetActive(false);
    Till::UpdateLobbyBadges();
}

void PanelLobbyShop_Box::OpenFreeBox() {
    // The timer starts before the box is opened, or the refresh in `EventOpenBox` would offer the
    // free box again. The row's value is in minutes: 240 means four hours from now.
    SetFreeBoxTime(ServiceManager::TIME().AddMinutes(row->m_reset_time));
    EventOpenBox(Till::Draw(row->m_boxItemGroup, 1), TYPE::FREE, {});
    AnalyticsManager::SendTotalEvent("ads", "ads_shop_box", 1);
}

void PanelLobbyShop_Box::OpenTutorialBox() {
    // Emptied first, so that the refresh in `EventOpenBox` no longer finds a tutorial box waiting
    // and returns to the usual buttons.
    const Callback<> onOpened = std::exchange(m_onTutorialBox, {});
    // The tutorial's box holds one fixed row, with no draw by chance.
    const auto* content = TableManager::_DATA_SHOP_BOXITEM().GetRow(kTutorialDraw);
    if (row && content) {
        EventOpenBox({content}, TYPE::FREE, {});
        LobbyTutorial::Get().NoteFreeBoxTaken();
    }
    // Runs even if a row was lacking and no box was opened, because this callback is what unlocks
    // the page's scrolling.
    onOpened();
}

void PanelLobbyShop_Box::EventOpenBox(const Drawn& listItem, TYPE type, Callback<bool> cb) {
    // The items are given before the result is shown, so closing the popup early loses nothing.
    for (const auto* item : listItem) AddItem(item->m_ItemId, item->m_ItemCount, true);

    const Ref<UIPopupShopBuyResult> result = PopupManager::Get<UIPopupShopBuyResult>();
    // On a repeat the popup may still be showing the previous draw, so it is hidden before it is
    // filled again.
    result->Hide();
    result->Set(type, eTOTAL_INDEX::KEY_GOLD, *row, listItem, false);
    result->cbBuy = std::move(cb);

    // Progress counts by item drawn: a purchase of ten that yields ten rows adds 10, not 1.
    QuestManager::Instance().UpdateQuest(eQUEST_TRIGGER::box_Open, static_cast<int>(listItem.size()),
                                         row->m_UniqueIndex);
    UpdateUI();
}

void PanelLobbyShop_Box::EventHelp() {
    if (row) PopupManager::ActivePopup<UIPopupSummonHelp>()->Set(row->m_boxItemGroup);
}

} // namespace game
