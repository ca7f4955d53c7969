/*
 * Runs a character picker on two indexes, the account's choice and the one being previewed.
 * Showing the panel sets both to the account's choice. A tap moves only the preview and announces
 * it through `LobbyNotes`, and the select button writes the preview to the account. Hiding the
 * panel with an unselected preview announces the account's choice again, so that listeners return
 * to it.
 */
#include "equipment/characters/PanelLobbyCharacterInfo01.h"

#include "account/CDBChar.h"
#include "account/GameManager.h"
#include "app/EngineExtensions.h"
#include "app/navigation/LobbyNotes.h"
#include "app/navigation/PanelManager.h"
#include "common/icons/UIIconAssets.h"
#include "common/icons/UIIconCharacter.h"
#include "data/TableExtensions.h"
#include "data/TableManager.h"
#include "engine/content/Register.h"
#include "engine/text/Format.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"

namespace game {
namespace {

// `total` already contains `base`: 100 and 130 give 100 (+30), and equal values still show +0.
std::string WithBonus(int base, int total) {
    return Format("{0} (<color=#7EBE00>+{1}</color>)", base, total - base);
}

} // namespace

REGISTER(PanelLobbyCharacterInfo01, iconAssets, grid, btnBack, btnSelect, txtName, txtSkill, txtAtk, txtHp);

void PanelLobbyCharacterInfo01::OnStart() {
    SetEventOnClick(btnBack, [] { PanelManager::Instance().ChangePanel(PANEL::INVENTORY); });
    SetEventOnClick(btnSelect, this, &Self::EventClickSelect);
}

void PanelLobbyCharacterInfo01::OnShow() {
    m_beginCharacter = m_selectCharacter = GameManager::SelectCharacter();
    UpdateList();
    UpdateInfo();
}

void PanelLobbyCharacterInfo01::OnHide() {
    if (m_selectCharacter != m_beginCharacter) Preview(m_beginCharacter);
}

void PanelLobbyCharacterInfo01::EventClickItem(Ref<UIIconCharacter> icon) {
    // The preview must change first, since both updates read `m_selectCharacter`.
    Preview(icon->DataRow()->m_UniqueIndex);
    UpdateList();
    UpdateInfo();
}

void PanelLobbyCharacterInfo01::EventClickSelect() {
    if (m_selectCharacter == m_beginCharacter) return;
    GameManager::SetSelectCharacter(m_selectCharacter);
    // With the two indexes equal again, `OnHide` does not bring back the former character, and
    // `UpdateInfo` grays the button.
    m_beginCharacter = m_selectCharacter;
    UpdateInfo();
}

void PanelLobbyCharacterInfo01::Preview(int character) {
    m_selectCharacter = character;
    LobbyNotes::Get().characterShown.Fire(character);
}

void PanelLobbyCharacterInfo01::UpdateList() {
    // The icons are built when the queue is empty and then kept, so later calls only move the
    // selection mark.
    if (m_iconQueue.empty()) {
        for (const Data_CharacterRow& row : TableManager::_DATA_CHARACTER()) {
            const Ref<UIIconCharacter> icon = m_iconQueue.emplace_back(iconAssets->GetCharacter(grid));
            icon->SetData(row.m_UniqueIndex, 0, false);
            icon->Owner().SetName(Format("character{0}", row.m_UniqueIndex));
            icon->_EventClick = [this](Ref<UIIconCharacter> tapped) { EventClickItem(tapped); };
        }
    }
    for (const Ref<UIIconCharacter>& icon : m_iconQueue)
        icon->ShowSelect(icon->DataRow()->m_UniqueIndex == m_selectCharacter);
}

void PanelLobbyCharacterInfo01::UpdateInfo() {
    CDBChar stats;
    stats.Init(m_selectCharacter);
    const Data_CharacterRow* row = stats.CharRow();
    // An index without a row leaves the former texts and button style standing.
    if (!row) return;
    txtName->SetText(TableExtensions::GetName(row));
    txtSkill->SetText(TableExtensions::GetContents(row));
    txtAtk->SetText(WithBonus(row->m_DefaultAtk, stats.atkPower));
    txtHp->SetText(WithBonus(row->m_MaxHp, stats.maxHp));
    // Gray for the player's own character, though it still takes the tap.
    btnSelect->SetStyle(Style::Named(m_selectCharacter == m_beginCharacter ? "largeDisabled" : "large"));
}

} // namespace game
