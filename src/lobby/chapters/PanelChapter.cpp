/*
 * Lets the player pick an ordinary chapter and go on to its stages. The choice is kept in
 * Selection, not in the panel: a click stores it there, and UpdateChapter then redraws the mode,
 * the path and the card from it. Showing the panel and changing the mode take the same route.
 */
#include "lobby/chapters/PanelChapter.h"

#include "account/Chapter.h"
#include "account/Selection.h"
#include "app/EngineExtensions.h"
#include "app/navigation/PANEL.h"
#include "app/navigation/PanelManager.h"
#include "data/TableManager.h"
#include "data/text/STR.h"
#include "engine/content/Register.h"
#include "engine/core/Engine.h"
#include "engine/ui/Rect.h"
#include "engine/ui/layout/ScrollView.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "lobby/PanelLobbyMain.h"
#include "lobby/chapters/PanelChapterInfo.h"
#include "lobby/chapters/PanelChapterRewardBox.h"
#include "lobby/chapters/PanelChapterScrollItem.h"

namespace game {

REGISTER(PanelChapter, txtChapter, txtEnter, txtBonusReward, btnBack, btnStart, goBonus, tsmContent, scroll,
         chapterInfo, rewardBox);

void PanelChapter::OnStart() {
    SetEventOnClick(btnBack, [] { PanelManager::Instance().ChangePanel(PANEL::MAIN); });
    SetEventOnClick(btnStart, [] { PanelManager::Instance().ChangePanel(PANEL::STAGE); });
    rewardBox->cbOpenbox = [] { PanelManager::Instance().ChangePanel(PANEL::STAGE); };
}

void PanelChapter::OnShow() {
    // Writes the ordinary chapter back as the selection, so that the stored choice and the one
    // drawn here agree.
    Selection::SetSelectChapter(Selection::OrdinaryChapter().m_UniqueIndex);
    UpdateChapter();
}

void PanelChapter::OnLocalize() {
    txtChapter->SetText(STR::TXT_CHAPTER_SELECT());
    txtEnter->SetText(STR::TXT_BTN_BATTLE());
    txtBonusReward->SetText(STR::TXT_BONUS_REWARD());
}

// Leaving the panel ends the announcement of a new chapter. Until then NewChapter keeps its value,
// which PanelChapterItem also uses for its mark.
void PanelChapter::OnDeactivated() {
    // A game that is killed must come back to the same announcement.
    if (Engine::Current().IsShuttingDown() || GameManager::CHAPTER::NewChapter() == 0) return;
    GameManager::CHAPTER::ClearNewChapter();
    // That may have sent a gift.
    if (const auto main = PanelManager::Instance().GetPanel<PanelLobbyMain>()) main->UpdateMailCount();
}

void PanelChapter::cbSelectChapter(const Data_ChapterRow& row) {
    // Set turns the card on again, so each choice deactivates and reactivates it.
    chapterInfo->SetActive(false);
    Selection::SetSelectChapter(row.m_UniqueIndex);
    UpdateChapter();
}

void PanelChapter::UpdateChapter() {
    const Data_ChapterRow& rowChapter = Selection::OrdinaryChapter();
    // Hard mode needs this chapter cleared in normal mode and the one in m_Unlock cleared in hard
    // mode. If chapter 3 has m_Unlock 2, that means normal 3 and hard 2; an m_Unlock of 0 drops
    // the second condition.
    const bool isHardAvailable = GameManager::CHAPTER::IsClearNormal(rowChapter.m_UniqueIndex) &&
                                 (rowChapter.m_Unlock == 0 || GameManager::CHAPTER::IsClearHard(rowChapter.m_Unlock));
    ShowMode(isHardAvailable);
    goBonus->SetActive(isHardAvailable);
    UpdateRows();
    chapterInfo->Set(rowChapter.m_UniqueIndex);
    // Must follow UpdateRows, which creates the item looked up here. Chapter 1 is at index 0.
    scroll->ScrollTo(*listChapterScroll.at(rowChapter.m_UniqueIndex - 1)->GetComponent<Rect>());
}

// Stops at the first missing row or other chapter type, so ordinary chapters must be numbered from
// 1 without gaps. Items are created on the first pass and reused afterwards.
void PanelChapter::UpdateRows() {
    for (int chapter = 1;; ++chapter) {
        const Data_ChapterRow* row = TableManager::_DATA_CHAPTER().GetRow(chapter);
        if (!row || row->m_ChapterType != 0) break;
        if (std::ssize(listChapterScroll) < chapter) {
            listChapterScroll.push_back(PanelChapterScrollItem::Create(chapter, tsmContent));
        } else {
            listChapterScroll[chapter - 1]->Set(chapter);
        }
        listChapterScroll[chapter - 1]->SetCallBack([this](const Data_ChapterRow& chosen) { cbSelectChapter(chosen); });
    }
}

} // namespace game
