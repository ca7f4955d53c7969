/*
 * Offers a revive after a delay, freezes the game while the offer stands, and ends it by a
 * payment, an ad or giving up. Showing sets the time scale to 0 and hiding sets it back to 1, so
 * each way out has to pass through Hide. The count-down runs on real time and gives up by itself
 * at zero, unless an ad was asked for.
 */
#include "battleui/result/UIPopupBattleResurrection.h"

#include "account/Account.h"
#include "account/PointOfChurn.h"
#include "app/EngineExtensions.h"
#include "battle/BattleState.h"
#include "data/TableManager.h"
#include "engine/content/Register.h"
#include "engine/text/Format.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Label.h"
#include "online/AnalyticsManager.h"
#include "online/ads/SDKManager.h"

namespace game {
namespace {

constexpr float kDelaySeconds = 2;
constexpr double kCountDownSeconds = 5;

} // namespace

REGISTER(UIPopupBattleResurrection, btnClose, btnCash, btnADs, txtCountDown, txtCash, imgCountDown);

void UIPopupBattleResurrection::Show(const IParams*) {
    CallAfter(kDelaySeconds, [this] {
        // The state is read after the delay, since the run may have moved on by then. The base's
        // Show is named outright: this class's own would start another delay instead of opening.
        if (RunRecord::BattleState() == eBATTLE_STATE::DIE) UIPopupBase::Show();
    });
}

void UIPopupBattleResurrection::OnStart() {
    SetEventOnClick(btnCash, this, &UIPopupBattleResurrection::EventClickCash);
    SetEventOnClick(btnADs, this, &UIPopupBattleResurrection::EventClickADs);
    SetEventOnClick(btnClose, this, &UIPopupBattleResurrection::GiveUp);
}

void UIPopupBattleResurrection::OnShow(const IParams*) {
    requireCash = TableManager::_DATA_SHOP_REVIVE().GetRow(1)->m_Value;
    txtCash->SetText(Format("X{0}", requireCash));
    btnCash->SetInteractable(BattleState::HasRevive() && GameManager::ACCOUNT::CashTotal() >= requireCash);
    btnADs->SetInteractable(BattleState::HasAdRevive());
    // Real time, because the scale of 0 set below would hold a scaled clock still and the
    // count-down with it.
    m_startTime = Time::Real();
    playingAds = false;
    m_stopsTime = true;
    Time::SetScale(0);
}

void UIPopupBattleResurrection::OnHide() {
    // The flag is cleared as it is read, so a second hide, or one without a show before it, leaves
    // the time scale alone.
    if (std::exchange(m_stopsTime, false)) Time::SetScale(1);
}

void UIPopupBattleResurrection::OnFrame() {
    // Held at 0 from below, which makes the exact comparison further down work. After 1.2 seconds
    // 3.8 are left: the text reads 4 and the picture is filled to 0.76.
    const double left = std::max(m_startTime + kCountDownSeconds - Time::Real(), 0.0);
    txtCountDown->SetText(ToText(left, "F0"));
    imgCountDown->SetFill(static_cast<float>(left / kCountDownSeconds));
    if (left == 0 && !playingAds) GiveUp();
}

void UIPopupBattleResurrection::GiveUp() {
    Hide();
    BattleState::SetState(eBATTLE_STATE::DEFEAT2);
}

void UIPopupBattleResurrection::EventClickCash() {
    // Without the payment nothing changes, and the count-down goes on.
    if (!GameManager::ACCOUNT::UseCash(requireCash)) return;
    AnalyticsManager::SendTotalEvent("use_cash", "use_cash_continue", requireCash);
    BattleState::Revive(eREVIVE_TYPE::CASH);
    Hide();
    GameManager::AddPointOfChurnAction("cash_revive");
}

void UIPopupBattleResurrection::EventClickADs() {
    // The next show clears this, not the end of the ad. After an ad that paid nothing, the popup
    // therefore waits for a button.
    playingAds = true;
    const auto revive = [self = Ref(this)](bool earned) {
        // The ad may report after the popup is gone or hidden, for instance when the player gave
        // up meanwhile. The run is then not revived.
        if (!earned || !self || !self->IsShow()) return;
        AnalyticsManager::SendTotalEvent("ads", "ads_revive", 1);
        BattleState::Revive(eREVIVE_TYPE::ADS);
        self->Hide();
    };
    SDKManager::AdsEvent(revive, eADsType::PLAY_REVIVE);
}

} // namespace game
