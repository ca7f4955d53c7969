/*
 * Shows the account's level, coins, cash and energy, and drives the energy refresh. Account events
 * lead to UpdateUI, which redraws one part or all of them, while energy has no event here and is
 * polled from OnFrame through StepEnergy. The bar registers itself on waking, so that UpdateUIAll
 * can reach it from anywhere.
 */
#include "lobby/UILobbyTopMenu.h"

#include "account/Account.h"
#include "account/Energy.h"
#include "app/EngineExtensions.h"
#include "app/navigation/PANEL.h"
#include "app/navigation/PanelManager.h"
#include "app/popups/PopupManager.h"
#include "data/text/STR.h"
#include "engine/content/Register.h"
#include "engine/text/Format.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Slider.h"
#include "shop/energy/UIPopupShopBuyEnergy.h"

namespace game {

using namespace GameManager;

namespace {

constexpr float kEnergyStepSeconds = 1;

struct TopMenuSlot {
    Ref<UILobbyTopMenu> instance;
};

} // namespace

REGISTER(UILobbyTopMenu, txtAccountLv, txtAccountExp, txtEnergy, txtEnergyRemainTime, txtCoin, txtCash, sliderExp,
         sliderEnergy, btnEnergy, btnCoin, btnCash, goRemainTime);

Ref<UILobbyTopMenu> UILobbyTopMenu::Instance() {
    return State<TopMenuSlot>().instance;
}

void UILobbyTopMenu::UpdateUIAll() {
    if (Instance()) Instance()->UpdateUI(eUpdateUI::ALL);
}

void UILobbyTopMenu::OnWake() {
    State<TopMenuSlot>().instance = this;
    // This subscription is kept while the bar is inactive, unlike those made in OnActivated.
    ACCOUNT::Events()._EventChangeAll.Add(this, [this] { UpdateUI(eUpdateUI::ALL); });
}

void UILobbyTopMenu::OnStart() {
    // The range is set once here. StepEnergy later moves only the value, though its text reads the
    // maximum afresh.
    sliderEnergy->SetRange(0, static_cast<float>(ENERGY::MAX_ENERGY()));
    UpdateUI(eUpdateUI::ALL);
    SetEventOnClick(btnEnergy, [] { PopupManager::ActivePopup<UIPopupShopBuyEnergy>(); });
    for (const Ref<Button> button : {btnCoin, btnCash})
        SetEventOnClick(button, [] { PanelManager::Instance().ChangePanel(PANEL::SHOP); });
}

void UILobbyTopMenu::OnActivated() {
    const auto follow = [this](Event<int>& event, eUpdateUI part) {
        event.Add(this, [this, part](int) { UpdateUI(part); });
        // It may have changed while the bar was hidden.
        UpdateUI(part);
    };
    auto& events = ACCOUNT::Events();
    follow(events._EventChangeCash, eUpdateUI::CASH);
    follow(events._EventChangeEXP, eUpdateUI::EXP);
    follow(events._EventChangeCoin, eUpdateUI::COIN);
    // Both coin events redraw the same label, because its figure depends on both amounts.
    follow(events._EventChangeBattleCoin, eUpdateUI::COIN);
}

void UILobbyTopMenu::OnDeactivated() {
    auto& events = ACCOUNT::Events();
    // Keep this list in step with OnActivated: an event left out would go on calling UpdateUI
    // while the bar is inactive.
    for (auto* event :
         {&events._EventChangeCash, &events._EventChangeEXP, &events._EventChangeCoin, &events._EventChangeBattleCoin})
        event->Remove(this);
}

void UILobbyTopMenu::OnFrame() {
    StepEnergy();
}

void UILobbyTopMenu::UpdateUI(eUpdateUI e) {
    const auto includes = [e](eUpdateUI part) { return e == part || e == eUpdateUI::ALL; };
    if (includes(eUpdateUI::EXP)) UpdateExp();
    if (includes(eUpdateUI::CASH)) txtCash->SetText(ToText(ACCOUNT::CashTotal()));
    // Coins from the last battle are held back until SceneLobby has counted them down. With 1000
    // coins, 80 of them held back, the label reads 920 and climbs to 1000.
    if (includes(eUpdateUI::COIN)) txtCoin->SetText(ToText(ACCOUNT::Coin() - ACCOUNT::LastBattleCoin()));
    if (includes(eUpdateUI::ENERGY)) StepEnergy();
}

void UILobbyTopMenu::UpdateExp() {
    txtAccountLv->SetText(ToText(ACCOUNT::Lv()));
    if (ACCOUNT::NeedExp() <= 0) { // the last level: a full bar that says so
        txtAccountExp->SetText(STR::To("TXT_POPUP_COMPOSE_MAXLV"));
        sliderExp->SetRange(0, 1);
        sliderExp->SetValue(1);
        return;
    }
    txtAccountExp->SetText(Format("{0}/{1}", ACCOUNT::Exp(), ACCOUNT::NeedExp()));
    // The range is set on each update, because the need is read afresh and the branch above leaves
    // it at 0 to 1.
    sliderExp->SetRange(0, static_cast<float>(ACCOUNT::NeedExp()));
    sliderExp->SetValue(static_cast<float>(ACCOUNT::Exp()));
}

// Gathers frame time and does its work only when a full step is reached, then starts again from
// zero. UpdateEnergy runs before the figures are read, so they include what has just come back.
void UILobbyTopMenu::StepEnergy() {
    fEnergyUpdateTime += Time::Delta();
    if (fEnergyUpdateTime < kEnergyStepSeconds) return;
    fEnergyUpdateTime = 0;
    ENERGY::UpdateEnergy();

    const int energy = ENERGY::Energy();
    txtEnergy->SetText(Format("{0}/{1}", energy, ENERGY::MAX_ENERGY()));
    sliderEnergy->SetValue(static_cast<float>(energy));
    goRemainTime->SetActive(energy < ENERGY::MAX_ENERGY());
    // Time left until the next recovery, counted from EnergyTime. With a recovery of 600 seconds
    // and 475 passed, 125 remain and the label reads 02:05. At full energy the text is still set,
    // but its object is inactive.
    const int nRemainSeconds =
        ENERGY::ENERGY_RECOVERY() - Math::ToInt((ENERGY::NowTime() - ENERGY::EnergyTime()).TotalSeconds());
    txtEnergyRemainTime->SetText(Format("{0:D2}:{1:D2}", nRemainSeconds / 60, nRemainSeconds % 60));
}

} // namespace game
