/*
 * Keeps one chosen chapter in Selection, not in the component, and redraws the buttons, marks and
 * texts from it. Starting a battle reads the choice back at the moment of the click, so the
 * chapter stored last is the one that starts.
 */
#include "lobby/worldmap/PanelLobbyStage.h"

#include "app/EngineExtensions.h"
#include "app/navigation/PanelManager.h"
#include "battle/BattleManager.h"
#include "data/text/STR.h"
#include "engine/content/Register.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "lobby/ShowOnly.h"

namespace game {

REGISTER(PanelLobbyStage, btnReturn, btnBattleStart, txtChapter, txtStageName, btnChapter, selecter);

void PanelLobbyStage::OnStart() {
    SetEventOnClick(btnReturn, [] { PanelManager::Instance().ChangePanel(PANEL::MAIN); });
    SetEventOnClick(btnBattleStart,
                    [] { BattleManager::StartBattle(Selection::SelectChapter(), false, 0, false, true, true); });
    // Buttons count from 0 and chapters from 1: the button at index 2 selects chapter 3.
    for (int i = 0; i < std::ssize(btnChapter); ++i)
        SetEventOnClick(btnChapter[i], [this, i] { EventClickChapter(i + 1); });
    // Takes the path of a click, so the stored chapter is marked before any button is pressed.
    EventClickChapter(Selection::SelectChapter());
}

void PanelLobbyStage::EventClickChapter(int chapter) {
    Selection::SetSelectChapter(chapter);
    ShowOnly(selecter, chapter - 1);
    for (int i = 0; i < std::ssize(btnChapter); ++i) btnChapter[i]->SetInteractable(i + 1 != chapter);
    txtChapter->SetText(STR::To("TXT_CHAPTER_NAME_", chapter));
    txtStageName->SetText(STR::To("TXT_STAGE_NAME_", chapter));
}

} // namespace game
