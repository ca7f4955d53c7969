/*
 * Runs the lobby's home page. OnStart wires the buttons once; after that, UpdateIcon decides from
 * the account's data which of them are visible and badged, each time the page is shown or someone
 * asks for a refresh. Clicks on events, the pass and attendance test their condition again, as it
 * may have changed since the icons were drawn. Two texts run on their own: the drone's countdown
 * in OnFrame and the wanted timer in OnPhysicsStep.
 */
#include "lobby/PanelLobbyMain.h"

#include "account/CDBMail.h"
#include "account/Chapter.h"
#include "account/Selection.h"
#include "account/events/CDBDron.h"
#include "account/events/CDBEvent.h"
#include "account/events/CDBWanted.h"
#include "account/passes/CDBAttendance.h"
#include "account/passes/CDBPass.h"
#include "account/passes/CDBSpecialPackage.h"
#include "app/EngineExtensions.h"
#include "app/NetworkBase.h"
#include "app/ServiceManager.h"
#include "app/navigation/PANEL.h"
#include "app/navigation/PanelManager.h"
#include "app/popups/PopupManager.h"
#include "app/popups/UIPopupMessage.h"
#include "battle/BattleManager.h"
#include "data/TableManager.h"
#include "data/text/STR.h"
#include "engine/content/Register.h"
#include "engine/text/Format.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "lobby/StartRun.h"
#include "lobby/tutorial/SceneLobbyTutorials.h"
#include "shop/events/UIPopupAttendanceEvent.h"
#include "shop/events/UIPopupChristmasEvent.h"
#include "shop/events/UIPopupDroneBatteryEvent.h"
#include "shop/events/UIPopupEventEnchantMission.h"
#include "shop/events/UIPopupNewYearEvent.h"
#include "shop/events/UIPopupThanksGivingEvent.h"
#include "shop/events/UIPopupWanted.h"
#include "shop/special/UIPopupSpecialPackageDetail.h"

namespace game {
namespace {

// UpdateIcon counts up from this id along EventButtons.
constexpr int kFirstEvent = 1001;

void OpenOnClick(Ref<Button> button, PANEL panel) {
    SetEventOnClick(button, [panel] { PanelManager::Instance().ChangePanel(panel); });
}

template <class Popup>
void OpenWhileRunning(Ref<Button> button, int event) {
    // The event is loaded at the click, not when the button is wired, so a button still visible
    // after its event has closed opens nothing.
    SetEventOnClick(button, [event] {
        if (CDBEvent::Load(event)) PopupManager::ActivePopup<Popup>();
    });
}

} // namespace

REGISTER(PanelLobbyMain, btnBattleStart, btnBattlePass, btnDron, btnMail, btnOption, btnAttend, btnSpecialPackage,
         btnWanted, btnEvent, btnEnchantEvent, btnThanksGivingEvent, btnChristmasEvent, btnNewYearEvent,
         btnEventDungeon, btnEventBattle, btnScenario, btnBattleStart_Survival, btnTimeBonus, btnPackage, goMailBadge,
         bdgedBattlePass, bdgedDron, bdgedAttend, goDrontime, tabBattleObject, goBattleStartBdged, txtMailCount,
         txtDronTime, txtWantedTime, txtLocBattle, txtChapterTitle, txtBestFloor, EventTabBattleStart_Survival);

// The order is the mapping to event ids: btnEvent stands for 1001, btnEnchantEvent for 1002, and
// so on to btnNewYearEvent for 1005. Moving or inserting an entry shifts the id of each button
// after it.
std::array<Ref<Button>, 5> PanelLobbyMain::EventButtons() const {
    return {btnEvent, btnEnchantEvent, btnThanksGivingEvent, btnChristmasEvent, btnNewYearEvent};
}

void PanelLobbyMain::OnWake() {
    CDBSpecialPackage::_EventComplete().Add(this, [this] {
        // A hidden page can skip this, because OnShow refreshes the icons anyway.
        if (IsShow()) UpdateIcon();
    });
}

void PanelLobbyMain::OnStart() {
    // These references are optional, so each is tested before use. The buttons wired further down
    // are required and are used without a test.
    for (const Ref<Button> unused : {btnEventDungeon, btnEventBattle, btnScenario, btnBattleStart_Survival}) {
        if (unused) unused->SetActive(false);
    }
    if (goBattleStartBdged) goBattleStartBdged->SetActive(false);
    if (btnTimeBonus) SetEventOnClick(btnTimeBonus, [] { UIPopupMessage::ShowOK("INFO", "TIME BONUS"); });
    if (btnPackage) SetEventOnClick(btnPackage, [] { UIPopupMessage::ShowOK("INFO", "PACKAGE"); });

    btnBattleStart->clicked.Add(this, &PanelLobbyMain::EventTabBattleStart);
    OpenOnClick(btnDron, PANEL::DRON_CHANGE);
    OpenOnClick(btnMail, PANEL::MAIL);
    OpenOnClick(btnOption, PANEL::SETTING);
    WireOffers();
}

void PanelLobbyMain::WireOffers() {
    // The panel is changed only if the pass loads; otherwise the click does nothing.
    SetEventOnClick(btnBattlePass, [] {
        if (CDBPass::Load()) PanelManager::Instance().ChangePanel(PANEL::BATTLEPASS);
    });
    OpenWhileRunning<UIPopupDroneBatteryEvent>(btnEvent, CDBEvent::kDroneBattery);
    OpenWhileRunning<UIPopupEventEnchantMission>(btnEnchantEvent, CDBEvent::kGrowUp);
    OpenWhileRunning<UIPopupThanksGivingEvent>(btnThanksGivingEvent, CDBEvent::kThanksgiving);
    OpenWhileRunning<UIPopupChristmasEvent>(btnChristmasEvent, CDBEvent::kChristmas);
    OpenWhileRunning<UIPopupNewYearEvent>(btnNewYearEvent, CDBEvent::kNewYear);
    SetEventOnClick(btnAttend, [] {
        if (CDBAttendance::Load()) PopupManager::ActivePopup<UIPopupAttendanceEvent>();
    });
    SetEventOnClick(btnSpecialPackage, [] { PopupManager::ActivePopup<UIPopupSpecialPackageDetail>(); });
    SetEventOnClick(btnWanted, [] {
        CDBWanted::Reset();
        PopupManager::ActivePopup<UIPopupWanted>();
    });
}

void PanelLobbyMain::OnShow() {
    UpdateIcon();
    UpdateMailCount();
}

void PanelLobbyMain::OnLocalize() {
    txtLocBattle->SetText(STR::TXT_BTN_BATTLE());
    const Data_ChapterRow& chapter = Selection::OrdinaryChapter();
    const int number = chapter.m_UniqueIndex;
    // Normal and hard mode keep separate best floors, so the number shown follows the mode that is
    // selected now.
    const int best =
        Selection::IsHard() ? GameManager::CHAPTER::ClearFloorH(number) : GameManager::CHAPTER::ClearFloorN(number);
    // Chapter 3 reads as "3. " followed by the text stored under TXT_CHAPTER_TITLE_3.
    txtChapterTitle->SetText(Format("{0}. {1}", number, STR::To("TXT_CHAPTER_TITLE_", number)));
    txtBestFloor->SetText(Format(STR::TXT_WORLD_BEST_FLOOR(), best));
}

void PanelLobbyMain::UpdateIcon() {
    tabBattleObject->SetActive(true);
    btnBattlePass->SetActive(NetworkBase::isConnect());
    // Load comes first, so IsNew is asked only of a pass that has loaded.
    bdgedBattlePass->SetActive(CDBPass::Load() && CDBPass::IsNew());
    // The id advances once per button, whether or not its event is running. A closed event
    // therefore hides its own button without shifting the ids of the others.
    for (int event = kFirstEvent; const Ref<Button> button : EventButtons()) button->SetActive(CDBEvent::Load(event++));
    UpdateDronIcon();
    btnSpecialPackage->SetActive(CDBSpecialPackage::IsActive());
    // Attendance stays hidden until the tutorial has reached the composing step, even if its data
    // has loaded and has not expired.
    const bool isIntroduced = SceneLobbyTutorials::HasReached(SceneLobbyTutorials::eSTEP::EQUIP_COMPOSE);
    btnAttend->SetActive(CDBAttendance::Load() && isIntroduced && !CDBAttendance::IsExpiration());
    // Reads back the state set just above, so it has to come after it: a hidden button never has
    // its badge on.
    bdgedAttend->SetActive(btnAttend->ActiveSelf() && CDBAttendance::IsAvailable());
    btnWanted->SetActive(!CDBWanted::isLock());
    // Its tag would otherwise be blank until the next physics step.
    OnPhysicsStep();
}

void PanelLobbyMain::UpdateMailCount() {
    goMailBadge->SetActive(!CDBMail::GetMails().empty());
    txtMailCount->SetText(ToText(CDBMail::GetMails().size()));
}

// Takes the drone's state afresh and keeps it in dronState, which OnFrame uses to decide whether
// to count. The badge marks a finished drone and also needs a loaded pass; the time tag shows only
// while the drone is under way.
void PanelLobbyMain::UpdateDronIcon() {
    btnDron->SetActive(CDBDron::isEnable());
    dronState = CDBDron::GetState();
    bdgedDron->SetActive(CDBPass::Load() && dronState == DronState::COMPLETE);
    goDrontime->SetActive(dronState == DronState::ING);
    // The clock is read once here, and OnFrame then subtracts frame times. Each further call sets
    // the countdown right again if the two have drifted apart.
    if (dronState == DronState::ING) remainDronTime = (CDBDron::endDate() - ServiceManager::TIME()).TotalSeconds();
}

void PanelLobbyMain::OnFrame() {
    // In the other states remainDronTime is not kept up to date and must not be shown.
    if (dronState != DronState::ING) return;
    remainDronTime -= Time::Delta();
    // With 7500 seconds left, hours is 2, and the remaining 300 seconds make 5 minutes: the label
    // reads 02:05.
    const int hours = Math::ToInt(remainDronTime / 3600), minutes = Math::ToInt(std::fmod(remainDronTime, 3600) / 60);
    // The label has no seconds, so the text is built again only when the hour or minute differs
    // from the last one written.
    if (hours == lastUpdateHour && minutes == lastUpdateMinute) return;
    lastUpdateHour = hours;
    lastUpdateMinute = minutes;
    txtDronTime->SetText(Format("{0:D2}:{1:D2}", hours, minutes));
    if (remainDronTime <= 0) UpdateDronIcon();
}

void PanelLobbyMain::OnPhysicsStep() {
    // The lock is asked again because the button's visibility dates from the last UpdateIcon, and
    // the offer may have locked since.
    if (btnWanted->ActiveInHierarchy() && !CDBWanted::isLock()) txtWantedTime->SetText(CDBWanted::GetRemainTime());
}

void PanelLobbyMain::EventTabBattleStart() {
    PanelManager::Instance().ChangePanel(PANEL::CHAPTER);
}

void PanelLobbyMain::EventTabBattleStart_Survival() {
    // If the table has no row for the survival chapter, no run starts.
    if (const auto* survival = TableManager::_DATA_CHAPTER().GetRow(RunRecord::kSurvivalChapter))
        StartRun(*survival, false);
}

} // namespace game
