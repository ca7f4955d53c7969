/*
 * Runs the lobby tutorial as a chain of coroutines, one for each saved step. StartTutorial picks
 * the coroutine by the saved step number; it switches highlights on, waits frame by frame until a
 * panel, a popup or the account reaches the expected state, and ends in CompleteCurrentStep, which
 * may start the next one at once. Other screens come in through the static functions, which find
 * the running tutorial in TutorialManager, where OnWake puts it. The wait helpers have no time
 * limit, so the player may wander off and come back in the middle of a step.
 */
#include "lobby/tutorial/SceneLobbyTutorials.h"

#include "account/CDBItem.h"
#include "account/Rewards.h"
#include "account/Talent.h"
#include "account/events/CDBDron.h"
#include "app/navigation/PanelManager.h"
#include "app/popups/PopupManager.h"
#include "battle/tutorial/TutorialManager.h"
#include "data/text/STR.h"
#include "engine/content/Register.h"
#include "equipment/composition/PanelLobbyComposition.h"
#include "equipment/composition/UIPopupCompositionResult.h"
#include "equipment/inventory/PanelLobbyInventory.h"
#include "equipment/items/UIPopupEquipmentInfo.h"
#include "equipment/items/UIPopupUpgradeResult.h"
#include "equipment/talents/UIPopupTalentResult.h"
#include "lobby/drone/PanelDronChange.h"
#include "online/AnalyticsManager.h"
#include "shop/PanelLobbyShop.h"
#include "shop/box/UIPopupShopBuyResult.h"

namespace game {
namespace {

constexpr int kWeaponChip = 1001, kChipsNeeded = 5;
// The number of copies handed out and also the number of picks that EQUIP_COMPOSE points at, so
// changing it shifts the entries used in listCompose.
constexpr int kArmor = 20101, kArmorsNeeded = 3;
constexpr int kBoxKey = 21;
constexpr int kTrainedTalentLevel = 2;

Task coUntilShown(PANEL panel) {
    while (!PanelManager::Instance().IsShow(panel)) co_await Wait::Frame();
}

template <class Popup>
Task coUntilShown() {
    while (!PopupManager::IsActive<Popup>()) co_await Wait::Frame();
}

// Returns at once if the popup is not open yet, so wait until it is shown before calling this.
template <class Popup>
Task coUntilClosed() {
    while (PopupManager::IsActive<Popup>()) co_await Wait::Frame();
}

// Looks once a frame for exactly this state; one that comes and goes between two looks is missed.
Task coUntilDroneIs(DronState state) {
    while (CDBDron::GetState() != state) co_await Wait::Frame();
}

// Does nothing while another panel is shown, so the player is not pulled away from it.
void RefreshIfShown(PANEL panel) {
    if (PanelManager::Instance().IsShow(panel)) PanelManager::Instance().ChangePanel(panel, true);
}

bool HasTrained() {
    return GameManager::TALENT::Lv() >= kTrainedTalentLevel;
}

bool HasEnchanted() {
    return std::ranges::any_of(CDBItem::GetItemList(), [](const ItemPtr& item) { return item->EnchantLevel() > 0; });
}

} // namespace

REGISTER(SceneLobbyTutorials, listBattlsStart, listShopBoxGacha, listEquip, listTalent, listUpgrade, listCompose,
         listDron);

bool SceneLobbyTutorials::IsProceedingAt(eSTEP step) {
    const Ref<SceneLobbyTutorials> tutorial = TutorialManager::Instance().lobbyTutorial;
    return tutorial && tutorial->IsProceeding() && tutorial->EqualStep(step);
}

// True from the moment a step becomes the present one, not only after it: with 3 saved, steps 0 to
// 3 give true and 4 gives false.
bool SceneLobbyTutorials::HasReached(eSTEP step) {
    const Ref<SceneLobbyTutorials> tutorial = TutorialManager::Instance().lobbyTutorial;
    return !tutorial || tutorial->IsCompleteAt(step);
}

void SceneLobbyTutorials::NoteFreeBoxTaken() {
    NoteTaken(eSTEP::SHOP_BOX_GACHA);
}

void SceneLobbyTutorials::NoteComposed() {
    NoteTaken(eSTEP::EQUIP_COMPOSE);
}

// Does not move on to the next step: the routine still waits for its last popup. If it is cut
// short before that, the mark lets the next run skip the step instead of asking for it again.
void SceneLobbyTutorials::NoteTaken(eSTEP step) {
    const Ref<SceneLobbyTutorials> tutorial = TutorialManager::Instance().lobbyTutorial;
    if (tutorial && tutorial->EqualStep(step)) tutorial->NoteComplete(static_cast<int>(step));
}

void SceneLobbyTutorials::OnWake() {
    TutorialManager::Instance().lobbyTutorial = this;
    Load();
}

void SceneLobbyTutorials::StartTutorial() {
    // Indexed by the saved step, so the order must match eSTEP, with one entry for each value
    // below TOTAL.
    constexpr std::array kRoutines{&Self::BATTLE_START, &Self::SHOP_BOX_GACHA, &Self::INVENTORY_EQUIP,
                                   &Self::TALENT_UP,    &Self::EQUIP_UPGRADE,  &Self::EQUIP_COMPOSE,
                                   &Self::DRON};
    const int step = Load();
    if (IsComplete() || m_isProgress) return;
    Super::StartTutorial();
    m_routine.Stop();
    // Registered before it runs, since a step with nothing to do completes at once.
    m_routine = (this->*kRoutines[step])();
    StartTask(m_routine);
}

void SceneLobbyTutorials::CompleteCurrentStep(bool isContinue) {
    if (EqualStep(eSTEP::TOTAL)) GrantWelcomeGift();
    Super::CompleteCurrentStep(isContinue);
    AnalyticsManager::SendTotalEvent("tutorial", fmt::format("tutorial_lobby_{}", Step()), 1);
    // The caller is usually the very routine being stopped. The member is emptied first, so
    // StartTutorial below finds no old routine in it.
    std::exchange(m_routine, {}).Stop();
    // Otherwise the next step waits until StartTutorial is called again.
    if (isContinue) StartTutorial();
}

void SceneLobbyTutorials::GrantWelcomeGift() {
    const Rewards gift{{kBoxKey, 1}, {CDBItem::kStartingWeapon, 1}, {kWeaponChip, kChipsNeeded}};
    for (const Reward& reward : gift) CDBItem::MakeNewItem(reward.index, reward.count, 0);
    ShowRewards(gift, STR::TXT_TUTORIAL_REWARD_TITLE());
}

// Sets every entry at each call, so moving on needs no separate hiding. An index past the end
// matches none and hides them all.
void SceneLobbyTutorials::Highlight(const Highlights& list, size_t index) {
    for (size_t i = 0; i < list.size(); ++i) list[i]->SetActive(i == index);
}

Task SceneLobbyTutorials::BATTLE_START() {
    co_await Wait::Frame();
    Highlight(listBattlsStart, 0);
    co_await coUntilShown(PANEL::CHAPTER);
    Highlight(listBattlsStart, 1);
    co_await coUntilShown(PANEL::STAGE);
    // Left on when the step ends, as nothing here waits for the battle itself.
    Highlight(listBattlsStart, 2);
    CompleteCurrentStep(false);
}

Task SceneLobbyTutorials::SHOP_BOX_GACHA() {
    if (IsCompleteStep(static_cast<int>(eSTEP::SHOP_BOX_GACHA))) {
        CompleteCurrentStep(true);
        co_return;
    }
    PanelManager::Instance().ChangePanel(PANEL::MAIN);
    Highlight(listShopBoxGacha, 0);
    co_await coUntilShown(PANEL::SHOP);
    Highlight(listShopBoxGacha, 1);
    // Again at each visit to the shop, which opens at its top and is locked there.
    for (bool wasShown = false; !PopupManager::IsActive<UIPopupShopBuyResult>();) {
        const bool isShown = PanelManager::Instance().IsShow(PANEL::SHOP);
        // True only on the frame where the shop goes from hidden to shown: for shown, shown,
        // hidden, shown it calls SetTutorial at the first and the fourth.
        if (!std::exchange(wasShown, isShown) && isShown) PanelLobbyShop::Find()->SetTutorial();
        co_await Wait::Frame();
    }
    SetInActive(listShopBoxGacha);
    co_await coUntilClosed<UIPopupShopBuyResult>();
    CompleteCurrentStep(true);
}

Task SceneLobbyTutorials::INVENTORY_EQUIP() {
    Highlight(listEquip, 0);
    co_await coUntilShown(PANEL::INVENTORY);
    PanelManager::Instance().GetPanel<PanelLobbyInventory>()->SetTutorial();
    Highlight(listEquip, 1);
    co_await coUntilShown<UIPopupEquipmentInfo>();
    Highlight(listEquip, 2);
    co_await coUntilClosed<UIPopupEquipmentInfo>();
    SetInActive(listEquip);
    CompleteCurrentStep(true);
}

Task SceneLobbyTutorials::TALENT_UP() {
    Highlight(listTalent, 0);
    co_await coUntilShown(PANEL::TALENT);
    // A player who is already at the level only has to open the panel.
    if (!HasTrained()) {
        Highlight(listTalent, 1);
        while (!HasTrained()) co_await Wait::Frame();
        SetInActive(listTalent);
        // The level rises before the result popup need be open, so waiting only for its closing
        // could end the step too early.
        co_await coUntilShown<UIPopupTalentResult>();
        co_await coUntilClosed<UIPopupTalentResult>();
    }
    // Also clears the first highlight when the training was skipped.
    SetInActive(listTalent);
    CompleteCurrentStep(false);
}

Task SceneLobbyTutorials::EQUIP_UPGRADE() {
    PanelManager::Instance().ChangePanel(PANEL::MAIN);
    // Its chips and its upgrade without gold come once, though the tutorials start over.
    if (!HasEnchanted() && !IsCompleteStep(static_cast<int>(eSTEP::EQUIP_UPGRADE))) {
        // Adds the full five whenever fewer are held, so 3 become 8.
        if (CDBItem::GetItemCount(kWeaponChip) < kChipsNeeded) CDBItem::MakeNewItem(kWeaponChip, kChipsNeeded, 0);
        Highlight(listUpgrade, 0);
        co_await coUntilShown(PANEL::INVENTORY);
        Highlight(listUpgrade, 1);
        co_await coUntilShown<UIPopupEquipmentInfo>();
        Highlight(listUpgrade, 2);
        co_await coUntilShown<UIPopupUpgradeResult>();
        SetInActive(listUpgrade);
        co_await coUntilClosed<UIPopupUpgradeResult>();
        // EQUIP_COMPOSE follows at once and points into the inventory, which this popup would
        // otherwise cover.
        PopupManager::Get<UIPopupEquipmentInfo>()->Hide();
    }
    CompleteCurrentStep(true);
}

Task SceneLobbyTutorials::EQUIP_COMPOSE() {
    if (IsCompleteStep(static_cast<int>(eSTEP::EQUIP_COMPOSE))) {
        CompleteCurrentStep(false);
        co_return;
    }
    // Only fills up what is missing: with 1 held it makes 2, and a repeated run with all 3 still
    // held makes none.
    for (int held = CDBItem::GetItemCount(kArmor); held < kArmorsNeeded; ++held) CDBItem::MakeNewItem(kArmor, 1, 0);
    // The step before leaves the inventory open, which must list them too.
    RefreshIfShown(PANEL::INVENTORY);
    Highlight(listCompose, 0);
    co_await coUntilShown(PANEL::INVENTORY);
    Highlight(listCompose, 1);
    co_await coUntilShown(PANEL::COMPOSITION);

    const Ref<PanelLobbyComposition> panel = PanelManager::Instance().GetPanel<PanelLobbyComposition>();
    panel->SetTutorial();
    constexpr int kFirstPick = 2;
    // Entries 0 and 1 lead to the panel, 2 to 4 stand for the picks and 5 for what follows them.
    // Entry 2 stays until one item is selected, entry 3 until two are; taking a pick back does not
    // move the highlight back.
    for (int picked = 0; picked < kArmorsNeeded; ++picked) {
        Highlight(listCompose, kFirstPick + picked);
        while (panel->SelectCount() <= picked) co_await Wait::Frame();
    }
    Highlight(listCompose, kFirstPick + kArmorsNeeded);
    co_await coUntilShown<UIPopupCompositionResult>();
    SetInActive(listCompose);
    co_await coUntilClosed<UIPopupCompositionResult>();
    CompleteCurrentStep(false);
}

Task SceneLobbyTutorials::DRON() {
    using enum DronState;
    if (!CDBDron::isEnable()) {
        // Ends without completing, so the saved step stays this one, and drops its own handle so
        // that m_routine no longer counts as running.
        m_routine = {};
        co_return;
    }
    // Its free trip comes once, though the tutorials start over.
    if (CDBDron::GetState() == NONE && !IsCompleteStep(static_cast<int>(eSTEP::DRON))) {
        PanelManager::Instance().ChangePanel(PANEL::MAIN);
        Highlight(listDron, 0);
        co_await coUntilShown(PANEL::DRON_CHANGE);
        Highlight(listDron, 1);
        // The wait below also ends when the drone's state leaves NONE, so a trip that starts
        // without the selection being seen does not hold up the step.
        const auto panel = PanelManager::Instance().GetPanel<PanelDronChange>();
        while (!panel->IsSelectChapter() && CDBDron::GetState() == NONE) co_await Wait::Frame();
        Highlight(listDron, 2);
        co_await coUntilDroneIs(COMPLETE);
        Highlight(listDron, 3);
        co_await coUntilDroneIs(NONE);
        SetInActive(listDron);
    }
    // Comes before the refresh, so the panel is shown again with this step already completed.
    CompleteCurrentStep(false);
    // The next trip is no longer free.
    RefreshIfShown(PANEL::DRON_CHANGE);
}

} // namespace game
