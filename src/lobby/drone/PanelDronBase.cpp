/*
 * Runs the expedition for both drone panels. Refresh copies the state from CDBDron, shows the
 * object that matches it and calls the panel's UpdateData. OnFrame then counts down and refreshes
 * once the drone is complete. A successful start and every collection end in Refresh too, since
 * the cached state is set nowhere else.
 */
#include "lobby/drone/PanelDronBase.h"

#include "account/Energy.h"
#include "app/ClockText.h"
#include "app/EngineExtensions.h"
#include "app/ServiceManager.h"
#include "app/navigation/PanelManager.h"
#include "app/popups/PopupManager.h"
#include "app/popups/UIPopupMessage.h"
#include "data/TableManager.h"
#include "data/text/STR.h"
#include "engine/content/Register.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "lobby/drone/PanelDronTicketInfo.h"
#include "lobby/drone/PopupDronResult.h"
#include "online/AnalyticsManager.h"
#include "online/ads/SDKManager.h"
#include "shop/energy/UIPopupShopBuyEnergy2.h"

namespace game {

REGISTER(PanelDronBase, btnBack, btnStart, btnGet, btnAds, goNone, goING, goComplete, txtTime);

const Data_DronRow* PanelDronBase::Destination() {
    return TableManager::_DATA_DRON().GetRow(CDBDron::selectIndex());
}

bool PanelDronBase::StartDron() {
    if (CDBDron::StartDron(CDBDron::selectIndex())) return true;
    UIPopupMessage::ShowOK(STR::TXT_NETWORK_ERROR());
    return false;
}

void PanelDronBase::StartForEnergy(int cost) {
    // This may run later, from the energy popup, so the panel is held by a Ref and tested instead
    // of captured as `this`.
    const auto start = [panel = Ref<PanelDronBase>(this), cost] {
        if (!panel || !StartDron()) return;
        // Taken only after StartDron has succeeded, so a failed start costs nothing.
        if (cost > 0) GameManager::ENERGY::UseEnergy(cost);
        panel->Refresh();
    };
    if (UIPopupShopBuyEnergy2::RequireEnergy(cost, start)) start();
}

void PanelDronBase::OnStart() {
    SetEventOnClick(btnBack, [] { PanelManager::Instance().ChangePanel(PANEL::MAIN); });
    SetEventOnClick(btnStart, this, &PanelDronBase::OnClickStart);
    SetEventOnClick(btnGet, [this] { Collect(false); });
    SetEventOnClick(btnAds, this, &PanelDronBase::CollectAfterAd);
}

void PanelDronBase::Refresh() {
    state = CDBDron::GetState();
    goNone->SetActive(state == DronState::NONE);
    goING->SetActive(state == DronState::ING);
    goComplete->SetActive(state == DronState::COMPLETE);
    // Before a start the full duration is shown, and after completion zero. While the drone is
    // away, the duration set here stands only until the next OnFrame.
    const bool isAhead = state != DronState::COMPLETE && Destination();
    txtTime->SetText(ClockText(Span::FromMinutes(isAhead ? Destination()->m_time : 0)));
    UpdateData();
}

void PanelDronBase::OnFrame() {
    if (state != DronState::ING) return;
    // The cached state is still ING when the time runs out, so the end has to be looked for here.
    if (CDBDron::IsComplete()) return Refresh();
    txtTime->SetText(CountdownText(ClockText(CDBDron::endDate() - ServiceManager::TIME())));
}

void PanelDronBase::Collect(bool isAds) {
    std::vector<DronRewardData> list;
    const auto result = PopupManager::Get<PopupDronResult>();
    if (CDBDron::GetReward(list, isAds)) {
        // From either panel: a ticket kept in use would bring the next expedition home at the next start.
        PanelDronTicketInfo::ResetUsingDronTicket();
        if (!list.empty() && result) {
            result->Set(list);
            result->Show();
        }
    }
    // Also after a failed collection, so that the view follows the state CDBDron holds.
    Refresh();
}

void PanelDronBase::CollectAfterAd() {
    const auto onAd = [panel = Ref<PanelDronBase>(this)](bool isEarned) {
        if (!isEarned || !panel) return;
        panel->Collect(true);
        AnalyticsManager::SendTotalEvent("ads", "ads_dron", 1);
    };
    SDKManager::AdsEvent(onAd, eADsType::DRON);
}

} // namespace game
