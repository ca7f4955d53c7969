/*
 * Backs the debug buttons of the settings screen. On waking, it turns the buttons under two
 * containers into numbered pickers, which write into one choice shared by the `UICheatStage`
 * components. Starting a battle reads that choice back, so the picks come first. The remaining
 * actions change the account at once.
 */
#include "lobby/settings/UICheatPanel.h"

#include "account/Account.h"
#include "account/CDBItem.h"
#include "account/Energy.h"
#include "app/EngineExtensions.h"
#include "battle/BattleManager.h"
#include "engine/content/Register.h"
#include "engine/ui/widgets/Button.h"
#include "lobby/UILobbyTopMenu.h"
#include "lobby/settings/UICheatStage.h"

namespace game {
namespace {

constexpr int kFortune = 500000, kChipCount = 2000, kEnergy = 60;
constexpr std::array kChips{1001, 1002, 1003};
constexpr std::array kEquipment{10501, 10502, 10503, 10504, 20501, 30501, 30502, 40501};

// The picker component is added here at run time, so the layout needs only plain buttons. Numbers
// follow the order in which the children are found, the first being 1. `pick` decides whether a
// click stores that number as a chapter or as a stage.
void MakePickers(const Object& parent, void (UICheatStage::*pick)()) {
    int number = 0;
    for (const Ref<Button> button : parent.GetComponentsInChildren<Button>()) {
        const Ref<UICheatStage> picker = button->Owner().AddComponent<UICheatStage>();
        picker->SetIndex(++number);
        SetEventOnClick(button, picker.Get(), pick);
    }
}

} // namespace

REGISTER(UICheatPanel, tsmChapter, tsmStage, GetCash, RaiseLevel, GetEnergy, StartStage);

void UICheatPanel::OnWake() {
    MakePickers(*tsmChapter, &UICheatStage::OnClickChapter);
    MakePickers(*tsmStage, &UICheatStage::OnClickStage);
}

void UICheatPanel::GetCash() {
    GameManager::ACCOUNT::SetPremiumCash(kFortune);
    GameManager::ACCOUNT::SetCoin(kFortune);
    for (const int chip : kChips) CDBItem::MakeNewItem(chip, kChipCount, 0);
    for (const int piece : kEquipment) CDBItem::MakeNewItem(piece, 1, 0);
}

void UICheatPanel::RaiseLevel() {
    GameManager::ACCOUNT::SetLv(GameManager::ACCOUNT::Lv() + 1);
    UILobbyTopMenu::UpdateUIAll();
}

void UICheatPanel::GetEnergy() {
    GameManager::ENERGY::AddEnergy(kEnergy);
}

// The choice is read at the click, so the latest chapter and the latest stage count, whichever was
// picked first.
void UICheatPanel::StartStage() {
    BattleManager::StartBattle(UICheatStage::Picked().Chapter, false, UICheatStage::Picked().Stage, false, false,
                               false);
}

} // namespace game
