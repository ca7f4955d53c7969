/*
 * Brings the drone home early for tickets. The ticket button asks through UIPopupDronReturn, and a
 * yes leads to UseDronTicket, which takes the tickets, sets a flag in the account and lets
 * CheckUsingDronTicket end the expedition. OnStart runs the same check, so a flag still set is
 * applied again. It stays set until ResetUsingDronTicket clears it.
 */
#include "lobby/drone/PanelDronTicketInfo.h"

#include "account/Account.h"
#include "account/CDBItem.h"
#include "account/Grant.h"
#include "app/EngineExtensions.h"
#include "app/popups/PopupManager.h"
#include "data/TableManager.h"
#include "data/text/STR.h"
#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "equipment/items/UIPopupItemNavigation.h"
#include "lobby/drone/PanelDronChange.h"
#include "lobby/drone/UIPopupDronReturn.h"

namespace game {
namespace {

constexpr int kTicketsBought = 10;
// The account keeps the flag as text, and CheckUsingDronTicket compares it with this exact
// spelling.
constexpr const char* kUsed = "True";
constexpr const char* kNotUsed = "False";

} // namespace

REGISTER(PanelDronTicketInfo, ticketNum, lockObj, btnUseTicket, btnLock);

int PanelDronTicketInfo::FindTicketCost(int chapter) {
    const Data_DronRow* row = TableManager::_DATA_DRON().GetRow(chapter);
    return row ? row->m_returnTicketCount : 0;
}

void PanelDronTicketInfo::ResetUsingDronTicket() {
    GameManager::ACCOUNT::SetUsingDronTicket(kNotUsed);
}

void PanelDronTicketInfo::BuyTicket() {
    GameManager::AddItem(kTicketItem, kTicketsBought);
}

void PanelDronTicketInfo::OnStart() {
    SetEventOnClick(btnUseTicket, this, &PanelDronTicketInfo::EventClickTicket);
    SetEventOnClick(btnLock, this, &PanelDronTicketInfo::EventClickLock);
    CheckUsingDronTicket();
}

void PanelDronTicketInfo::RefreshDronTicketInfo() {
    const int count = CDBItem::GetItemCount(kTicketItem);
    ticketNum->SetText(Format("X {0}", count));
    // Holding some tickets but too few does not lock the button: with 2 in hand and a cost of 3,
    // UseDronTicket turns the player away.
    lockObj->SetActive(PanelDronChange::IsTutorial() || count <= 0);
}

void PanelDronTicketInfo::EventClickTicket() {
    // Read once and passed along, so the number in the question is also the number taken.
    const int cost = FindTicketCost(CDBDron::selectIndex());
    const std::string message = Replace(STR::To("TXT_DRON_RETURN_TEXT"), "[#Ticket_Count]", ToText(cost));
    UIPopupDronReturn::ShowYN(STR::To("TXT_DRON_RETURN_TITLE"), message, cost, [this, cost](bool yes) {
        if (yes) UseDronTicket(cost);
    });
}

void PanelDronTicketInfo::EventClickLock() {
    if (PanelDronChange::IsTutorial()) return;
    if (const auto guide = PopupManager::ActivePopup<UIPopupItemNavigation>())
        guide->Set(eITEM_NAVIGATION_TYPE::DRONE_TICKET);
}

void PanelDronTicketInfo::UseDronTicket(int ticketCost) {
    // The drone may have come home while the question stood.
    if (CDBDron::GetState() != DronState::ING) return;
    if (CDBItem::GetItemCount(kTicketItem) < ticketCost) return EventClickLock();
    CDBItem::UseItemCount(kTicketItem, ticketCost);
    // Must come before the check, which does nothing while the flag is unset.
    GameManager::ACCOUNT::SetUsingDronTicket(kUsed);
    CheckUsingDronTicket();
}

void PanelDronTicketInfo::CheckUsingDronTicket() {
    // If Load fails the flag stays set, so the next OnStart tries again.
    if (GameManager::ACCOUNT::UsingDronTicket() != kUsed || !CDBDron::Load()) return;
    CDBDron::ReturnNow();
    // The component must sit below a PanelDronChange in the scene. Its Refresh also updates the
    // ticket count, through UpdateData.
    Owner().GetComponentInParent<PanelDronChange>()->Refresh();
}

} // namespace game
