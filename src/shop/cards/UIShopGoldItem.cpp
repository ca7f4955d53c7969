/*
 * Offers gold for rubies or, while the card has ads left, for watching one. SetData chooses which
 * of the two buttons is shown from the row and the count in DailyLimits. The ruby path runs from
 * the tap through a confirmation to Exchange, the ad path from WatchAd to OnAdEarned, which counts
 * the ad and calls SetData again to bring the card up to date.
 */
#include "shop/cards/UIShopGoldItem.h"

#include "account/Account.h"
#include "account/PointOfChurn.h"
#include "account/Rewards.h"
#include "app/EngineExtensions.h"
#include "app/popups/PopupManager.h"
#include "app/popups/UIPopupMessage.h"
#include "data/TableEnums.h"
#include "data/rows/ShopRows.h"
#include "data/text/STR.h"
#include "engine/content/Register.h"
#include "engine/text/Format.h"
#include "engine/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "online/AnalyticsManager.h"
#include "online/ads/SDKManager.h"
#include "shop/Till.h"
#include "shop/UIPopupShopBuyProduct.h"

namespace game {
namespace {

using namespace GameManager;

/// The lobby's badge goes out after this many ads, however many the card allows.
constexpr int kBadgedAds = 3;

} // namespace

REGISTER(UIShopGoldItem, btnAds, txtAdsCount, txtFreeOpen, goBdgedFree);

void UIShopGoldItem::OnStart() {
    // Connects btnBuy, which the base class handles.
    Super::OnStart();
    if (btnAds) SetEventOnClick(btnAds, this, &UIShopGoldItem::WatchAd);
}

void UIShopGoldItem::SetData(const Data_Shop_GoldRow* row) {
    m_row = row;
    if (!row) return;
    ShowGoods(row->m_name, row->m_icon, row->m_sell_gold_count, Format("X{0}", row->m_buy_gold_cash));
    // A card without an ad button sells for rubies only, and its btnBuy is left as it is.
    if (!btnAds) return;

    // With 5 free and 2 watched, 3 are left and btnAds replaces btnBuy; at 0, or if the row allows
    // no ads, btnBuy is back.
    const int adsLeft = row->m_isFree != 0 ? row->m_freeCount - CardAds().count : 0;
    btnBuy->SetActive(adsLeft <= 0);
    btnAds->SetActive(adsLeft > 0);
    txtAdsCount->SetText(Format("{0}/{1}", adsLeft, row->m_freeCount));
    if (goBdgedFree) {
        goBdgedFree->SetActive(adsLeft > 0);
        Till::UpdateLobbyBadges();
    }
}

bool UIShopGoldItem::LoadActivatedBadge() const {
    // The row is tested first because CardAds reads it without a check.
    return m_row && m_row->m_isFree != 0 && CardAds().count < kBadgedAds;
}

DailyLimits::AdsCycle UIShopGoldItem::CardAds() const {
    return DailyLimits::CardAds(DailyLimits::Card::Gold, m_row->m_index);
}

void UIShopGoldItem::OnBuyTapped() {
    if (m_row && Till::RequireRubies(m_row->m_buy_gold_cash))
        PopupManager::ActivePopup<UIPopupShopBuyProduct>()->Set(*m_row, [this] { Exchange(); });
}

void UIShopGoldItem::Exchange() const {
    // Nothing is granted unless the rubies were really taken, which is only tried once the player
    // has confirmed.
    if (!ACCOUNT::UseCash(m_row->m_buy_gold_cash)) return;
    UIPopupMessage::ShowOK(Till::ReceivedText(eTOTAL_INDEX::COIN, m_row->m_sell_gold_count));
    AnalyticsManager::SendTotalEvent("use_cash", "use_cash_coin", 1);
    AnalyticsManager::SendTotalEvent("use_cash", Format("use_cash_coin_{0}", m_row->m_index), 1);
    ACCOUNT::AddCoin(m_row->m_sell_gold_count);
    AddPointOfChurnAction("cash_item");
}

void UIShopGoldItem::WatchAd() {
    // Checks the current count again, as the button shows the state of the last SetData.
    if (!m_row || CardAds().count >= m_row->m_freeCount) return;
    const auto onAd = [self = Ref(this)](bool earned) {
        // The ad ends long after the tap, so the card may be gone by then; without an earned
        // reward nothing is counted.
        if (earned && self) self->OnAdEarned();
    };
    SDKManager::AdsEvent(onAd, eADsType::SHOP_COIN);
}

void UIShopGoldItem::OnAdEarned() {
    ACCOUNT::AddCoin(m_row->m_sell_gold_count);
    AnalyticsManager::SendTotalEvent("ads", "ads_shop_gold", 1);
    // Must come before SetData, which reads the count to work out the ads left and which button to
    // show.
    DailyLimits::CountCardAd(DailyLimits::Card::Gold, m_row->m_index);
    SetData(m_row);
    ShowRewards({{eTOTAL_INDEX::COIN, m_row->m_sell_gold_count}}, STR::TXT_REWARD_GET());
}

} // namespace game
