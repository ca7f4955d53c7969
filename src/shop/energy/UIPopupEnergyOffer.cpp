/*
 * Sells energy for cash and gives it for ads, each from its own table row. DailyLimits holds the
 * day's counts, which set the price and the ads left. Both paths count the use, grant the energy,
 * call OnEnergyGained and then hide the popup.
 */
#include "shop/energy/UIPopupEnergyOffer.h"

#include "account/Account.h"
#include "account/DailyLimits.h"
#include "account/Energy.h"
#include "account/PointOfChurn.h"
#include "account/Selection.h"
#include "account/quests/QuestManager.h"
#include "app/EngineExtensions.h"
#include "app/ServiceManager.h"
#include "app/popups/UIPopupMessage.h"
#include "data/TableManager.h"
#include "data/text/STR.h"
#include "engine/content/Register.h"
#include "engine/text/Format.h"
#include "engine/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "online/AnalyticsManager.h"
#include "online/ads/SDKManager.h"

namespace game {
namespace {

constexpr int kCashRow = 1, kAdsRow = 2;

const Data_Shop_EnergyRow& CashRow() {
    // The table must contain this row and the ad row, since both are dereferenced directly.
    return *TableManager::_DATA_SHOP_ENERGY().GetRow(kCashRow);
}

const Data_Shop_EnergyRow& AdsRow() {
    return *TableManager::_DATA_SHOP_ENERGY().GetRow(kAdsRow);
}

int AdsLeft() {
    return AdsRow().m_Limit - DailyLimits::EnergyAdsWatched();
}

} // namespace

REGISTER(UIPopupEnergyOffer, btnX, btnB, btnA, txtAdGet, txtAdRemain, txtCashReward, txtCashPrice, txtAdReward);

int UIPopupEnergyOffer::CalcBuyPrice() {
    // The price climbs by a fixed step up to a ceiling. With a value of 50, a step of 30 and a
    // maximum of 100, successive purchases cost 50, 80, 100 and 100.
    return std::min(CashRow().m_ValueMaximum, CashRow().m_Value + CashRow().m_ValueAdd * DailyLimits::EnergyBought());
}

void UIPopupEnergyOffer::OnStart() {
    SetEventOnClick(btnX, [this] { Hide(); });
    SetEventOnClick(btnB, [this] { WatchAd(); });
    SetEventOnClick(btnA, [this] { Buy(); });
}

void UIPopupEnergyOffer::OnShow(const IParams*) {
    // This comes before the counts are read, as the labels, the price and the ad button all depend
    // on them.
    DailyLimits::StartEnergyDay();
    btnB->SetInteractable(AdsLeft() > 0);
    txtAdGet->SetText(STR::TXT_POPUP_ENERGY_ADS_GET());
    txtAdRemain->SetText(Replace(STR::TXT_POPUP_ENERGY_ADS_REMAIN(), "[#VALUE]", ToText(AdsLeft())));
    txtAdReward->SetText(Format("x{0}", AdsRow().m_Reward));
    txtCashReward->SetText(Format("x{0}", CashRow().m_Reward));
    txtCashPrice->SetText(Format("x{0}", CalcBuyPrice()));
}

void UIPopupEnergyOffer::WatchAd() {
    // The button's state dates from OnShow, so the count is checked again at the tap.
    if (AdsLeft() <= 0) return;
    const auto grant = [self = Ref(this)](bool earned) {
        // The count goes up only for an earned ad, so one that is broken off does not use up a
        // try.
        if (!earned || !self) return;
        DailyLimits::CountEnergyAd();
        self->Grant(AdsRow());
        AnalyticsManager::SendTotalEvent("ads", "ads_enery", 1);
        self->OnEnergyGained();
        self->Hide();
    };
    SDKManager::AdsEvent(grant, eADsType::PLAY_ENERGY);
}

void UIPopupEnergyOffer::Buy() {
    // The price has to be taken before CountEnergyBought, which raises the count it is computed
    // from.
    if (!GameManager::ACCOUNT::UseCash(CalcBuyPrice())) {
        UIPopupMessage::ShowOK(STR::TXT_MSG_NOT_ENOUGH_CASH_TEXT());
        return;
    }
    DailyLimits::CountEnergyBought();
    Grant(CashRow());
    GameManager::AddPointOfChurnAction("cash_energy");
    // The count sent already includes this purchase.
    const std::string data = AnalyticsManager::AddString({{"count", ToText(DailyLimits::EnergyBought())},
                                                          {"myCash", ToText(GameManager::ACCOUNT::CashTotal())},
                                                          {"accLv", ToText(GameManager::ACCOUNT::Lv())},
                                                          {"chLast", Selection::STAGE_PREV()}});
    AnalyticsManager::SendCustom("buy_Energy_count", "data", data, true);
    // The energy is granted by now, so an override can check the new amount.
    OnEnergyGained();
    Hide();
}

void UIPopupEnergyOffer::Grant(const Data_Shop_EnergyRow& offer) {
    GameManager::ENERGY::AddEnergy(offer.m_Reward);
    // The quest advances by one for each grant, however much energy it gives.
    QuestManager::Instance().UpdateQuest(eQUEST_TRIGGER::energy_get, 1);
}

} // namespace game
