/*
 * Shows the day's offers and runs their purchase, the refresh by ad and the mileage reward. Show
 * picks the real list or the offline preview, and the real one loads its records through DailyList
 * and looks up their table rows. A tap on an offer stores the selection, which BuyItem reads at
 * once for a free offer or after the popup's confirmation. Changes are saved before Show is called
 * again, because Show reloads the records. Once a second OnFrame updates the countdown and the
 * reset button.
 */
#include "shop/daily/PanelLobbyShop_Item.h"

#include "account/Account.h"
#include "account/CDBItem.h"
#include "account/Grant.h"
#include "account/JSONDate.h"
#include "account/PointOfChurn.h"
#include "account/Rewards.h"
#include "account/quests/QuestManager.h"
#include "app/EngineExtensions.h"
#include "app/NetworkBase.h"
#include "app/ServiceManager.h"
#include "app/popups/PopupManager.h"
#include "app/popups/Refusals.h"
#include "app/popups/UIPopupMessage.h"
#include "data/TableManager.h"
#include "data/text/STR.h"
#include "engine/content/Register.h"
#include "engine/text/Format.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Slider.h"
#include "online/AnalyticsManager.h"
#include "online/ads/SDKManager.h"
#include "shop/Till.h"
#include "shop/UIPopupShopBuyProduct.h"
#include "shop/daily/DailyList.h"
#include "shop/daily/UIListItem.h"
#include "shop/packages/PanelLobbyShop_Package_Item.h"

namespace game {
namespace {

using namespace GameManager;

constexpr int kSettingsRow = 3;

Span Until(const JSONDate& date) {
    // A date that has passed gives exactly Span(), which callers compare with to learn that the
    // wait is over.
    return std::max(date.GetDateTime() - ServiceManager::TIME(), Span());
}

std::string WaitText(Span wait, bool inHours) {
    const std::string pattern = STR::TXT_REMAIN() + " {0}{1} {2}{3}";
    // Two units are shown: a wait of 1 hour, 5 minutes and 9 seconds leaves out the seconds when
    // shown in hours.
    return inHours ? Format(pattern, wait.Hours(), STR::TXT_HOUR(), wait.Minutes(), STR::TXT_MINUTE())
                   : Format(pattern, wait.Minutes(), STR::TXT_MINUTE(), wait.Seconds(), STR::TXT_SECOND());
}

const Data_Shop_Item_GroupRow* OfferOf(const ShopItemRecord::Slot& slot) {
    return TableManager::_DATA_SHOP_ITEM_GROUP().GetRow(slot.tableIndex);
}

} // namespace

REGISTER(PanelLobbyShop_Item, itemLists, btnResetAd, btnMileageInfo, btnGetMileageReward, imgBtnResetAd, goBtnResetLock,
         goBdgedFree, goMileageRewardEffect, txtLocTitle, txtLocBtnInit, txtRemainTime, txtMileageTitle, txtMileage,
         sMileage, mileageReward, spentColor);

void PanelLobbyShop_Item::OnStart() {
    // The index is captured by value, so each button keeps its own slot after the loop ends.
    for (int i = 0; i < std::ssize(itemLists); ++i)
        SetEventOnClick(itemLists[i]->btnGet, [this, i] { EventClickGet(i); });
    SetEventOnClick(btnResetAd, this, &PanelLobbyShop_Item::EventClickReset);
    SetEventOnClick(btnMileageInfo, this, &PanelLobbyShop_Item::EventClickMileageInfo);
    SetEventOnClick(btnGetMileageReward, this, &PanelLobbyShop_Item::EventClickGetMileageReward);
}

void PanelLobbyShop_Item::OnFrame() {
    elapsedTime += Time::Delta();
    if (elapsedTime < 1) return;
    elapsedTime = 0;
    UpdateReset();
}

void PanelLobbyShop_Item::Show() {
    // The choice is remembered, because the connection can change while the list stays on screen.
    m_showsPreview = !NetworkBase::isConnect();
    if (m_showsPreview) {
        UpdateItemList_Disconnect();
    } else {
        UpdateItemList_Connected();
    }
}

void PanelLobbyShop_Item::OnLocalize() {
    // The preview has no record to count from, so it shows one refresh as left.
    const int left = m_showsPreview ? 1 : RefreshesLeft();
    txtRemainTime->SetText(Format(STR::TXT_SHOP_ITEM_RESET_CONTENT(), left));
    txtRemainTime->SetColor(left > 0 ? Color::White : spentColor);
}

bool PanelLobbyShop_Item::LoadActivatedBadge() {
    // The record is loaded here too, so the answer does not depend on Show having run. Offline,
    // the record loaded earlier is used, if there is one.
    Load();
    return jsonData && Until(jsonData->dateActive) == Span();
}

void PanelLobbyShop_Item::Load() {
    if (NetworkBase::isConnect()) jsonData = DailyList::Load(static_cast<int>(itemLists.size()));
}

void PanelLobbyShop_Item::UpdateItemList_Connected() {
    Load();
    // A list from another day is replaced whole, so its refresh count and bought marks go with it.
    if (!DailyList::IsOfToday()) jsonData = DailyList::InitData(static_cast<int>(itemLists.size()));
    // This must be set before UpdateReset runs, since RefreshesLeft returns 0 without it.
    rowCommon = TableManager::_DATA_SHOP_COMMOON().GetRow(kSettingsRow);
    for (size_t i = 0; i < itemLists.size(); ++i) {
        const ShopItemRecord::Slot& slot = jsonData->status[i];
        itemLists[i]->ShowOffer(OfferOf(slot), slot.isSale, slot.isGet);
    }

    jsonMileageData = DailyList::LoadMileage();
    // The row is looked up only for a loaded record, so a non-null mileageData also means that
    // jsonMileageData has a value.
    mileageData = jsonMileageData ? TableManager::_DATA_SHOP_MILEAGE().GetRow(jsonMileageData->Index) : nullptr;
    if (mileageData) {
        sMileage->SetRange(0, jsonMileageData->MaxCount);
        sMileage->SetValue(jsonMileageData->Count);
        txtMileage->SetText(Format("{0}/{1}", jsonMileageData->Count, jsonMileageData->MaxCount));
        mileageReward->Set(mileageData->m_RewardItemIndex, mileageData->m_RewardItemCount);
        goMileageRewardEffect->SetActive(jsonMileageData->IsFull());
    }
    UpdateReset();
}

void PanelLobbyShop_Item::UpdateItemList_Disconnect() {
    OnLocalize();
    ShowResetButton(true, STR::TXT_SHOP_ITEM_BTN_RESET());
    for (const Ref<UIListItem> slot : itemLists) slot->ShowOffer(DailyList::DrawPreview(), false, false);
}

int PanelLobbyShop_Item::RefreshesLeft() const {
    // A negative stored count is taken as 0: with a limit of 5, a count of -1 leaves 5 refreshes,
    // not 6.
    return rowCommon && jsonData ? rowCommon->m_buy_count - std::max(jsonData->refreshCount, 0) : 0;
}

void PanelLobbyShop_Item::UpdateReset() {
    // The preview flag starts as true and is cleared only on the way to loading the record. This
    // test therefore also keeps OnFrame from reading jsonData before the first online Show.
    if (m_showsPreview || !NetworkBase::isConnect()) return;
    const bool anyLeft = RefreshesLeft() > 0;
    // While refreshes remain, the countdown runs to the end of the current wait, and after the
    // last one to the daily reset. With a limit of 5, a count of 2 waits for dateActive and a
    // count of 5 for dateReset.
    const Span wait = Until(anyLeft ? jsonData->dateActive : jsonData->dateReset);
    isFree = anyLeft && wait == Span();
    ShowResetButton(isFree, isFree ? STR::TXT_SHOP_ITEM_BTN_RESET() : WaitText(wait, !anyLeft || wait.Hours() > 0));
    goBdgedFree->SetActive(isFree);
    OnLocalize();
    Till::UpdateLobbyBadges();
}

void PanelLobbyShop_Item::ShowResetButton(bool enabled, const std::string& caption) {
    btnResetAd->SetInteractable(enabled);
    imgBtnResetAd->SetActive(enabled);
    goBtnResetLock->SetActive(!enabled);
    txtLocBtnInit->SetText(caption);
}

bool PanelLobbyShop_Item::IsOpenForBusiness() {
    if (!RequireOnline()) return false;
    if (!m_showsPreview) return true;
    // The connection came back while the preview was showing. The tapped slot held a sample offer,
    // so the tap loads the real list and buys nothing.
    Show();
    return false;
}

void PanelLobbyShop_Item::EventClickGet(int select) {
    if (!IsOpenForBusiness() || jsonData->status[select].isGet) return;
    // The selection is kept in members because the popup may confirm it later, when BuyItem has
    // only these to go by.
    nSelectIndex = select;
    m_isSale = jsonData->status[select].isSale;
    row = OfferOf(jsonData->status[select]);
    if (!row) return;
    if (row->m_PriceType == DailyList::kFree) return BuyItem();

    const int price = DailyList::Price(*row, m_isSale);
    if (ACCOUNT::Coin() < price) return ShowNotEnoughCoin();
    PopupManager::ActivePopup<UIPopupShopBuyProduct>()->Set(*row, price, [this] { BuyItem(); });
}

void PanelLobbyShop_Item::BuyItem() {
    // This is checked again because the confirmation arrives separately from the tap, and a slot
    // is granted only once.
    if (jsonData->status[nSelectIndex].isGet) return;
    const TotalItem granted = AddItem(row->m_ItemId, row->m_ItemCount);
    if (std::ssize(CDBItem::GetItemList()) <= ACCOUNT::INVENTORY_MAX)
        UIPopupMessage::ShowOK(Format(STR::TXT_MESSAGE_ITEM_GET(), granted._name, row->m_ItemCount));
    AnalyticsManager::SendCustom_Item("item", "item_get", {{row->m_ItemId, row->m_ItemCount}});
    if (ACCOUNT::UseCoin(DailyList::Price(*row, m_isSale))) {
        AnalyticsManager::SendTotalEvent("use_coin", "use_coin_shop", row->m_Price);
        AddPointOfChurnAction("coin_item");
    }
    Till::ReportPurchase(row->m_ItemId);
    QuestManager::Instance().UpdateQuest(eQUEST_TRIGGER::item_buy, 1, row->m_ItemId);

    jsonData->status[nSelectIndex].isGet = true;
    jsonData->status[nSelectIndex].isSale = false;
    // Show reads both records back from storage, so they have to be saved before it is called.
    DailyList::Save(*jsonData);
    if (jsonMileageData) {
        // Free offers count toward the mileage too, since they also pass through here.
        jsonMileageData->Add();
        DailyList::Save(*jsonMileageData);
    }
    Show();
}

void PanelLobbyShop_Item::EventClickReset() {
    if (!IsOpenForBusiness() || !isFree) return;
    const auto onAd = [self = Ref(this)](bool earned) {
        // An ad that was not earned changes nothing, and the test of self covers a panel that is
        // gone when the ad ends.
        if (earned && self) self->OnResetEarned();
    };
    SDKManager::AdsEvent(onAd, eADsType::SHOP_RESET);
}

void PanelLobbyShop_Item::OnResetEarned() {
    isFree = false;
    AnalyticsManager::SendTotalEvent("ads", "ads_shop_reset", 1);
    // Both pointers hold here: isFree is set only when RefreshesLeft is above 0, which needs
    // rowCommon and jsonData.
    DailyList::Refresh(*jsonData, rowCommon->m_ads_reset_timer);
    Show();
}

void PanelLobbyShop_Item::EventClickMileageInfo() {
    UIPopupMessage::ShowOK(STR::TXT_SHOP_3_MILEAGE_POPUP_TITLE(), STR::TXT_SHOP_3_MILEAGE_POPUP_DESC());
}

void PanelLobbyShop_Item::EventClickGetMileageReward() {
    if (!mileageData || !jsonMileageData->IsFull()) return;
    // The reward is copied first, because Show sets mileageData again before the reward is
    // displayed.
    const Reward reward{mileageData->m_RewardItemIndex, mileageData->m_RewardItemCount};
    jsonMileageData->Count = 0;
    AddItem(reward.index, reward.count);
    DailyList::Save(*jsonMileageData);
    Show();
    ShowRewards({reward});
}

} // namespace game
