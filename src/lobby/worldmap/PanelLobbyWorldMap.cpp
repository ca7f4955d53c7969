/*
 * Shows one row of the chapter table at a time and starts a run on it. Opening the panel and
 * pressing either arrow go through Select, which sets the row and the mode and then redraws; a
 * change of mode redraws the row already held. The row is null until the first Select, and the
 * arrows, the start and the redraw all dereference it, so one must have succeeded before them.
 */
#include "lobby/worldmap/PanelLobbyWorldMap.h"

#include "account/Chapter.h"
#include "account/Selection.h"
#include "app/EngineExtensions.h"
#include "app/navigation/PanelManager.h"
#include "data/TableExtensions.h"
#include "data/text/STR.h"
#include "engine/content/Register.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Label.h"
#include "lobby/StartRun.h"

namespace game {

namespace CHAPTER = GameManager::CHAPTER;

REGISTER(PanelLobbyWorldMap, btnReturn, btnBattleStart, btnChapterL, btnChapterR, txtNewChapter, txtChapter,
         txtChapterName, txtChapterInfo, txtStageProgress, txtEnergyUse, goChapterImage, goLockChapter, goStartLock);

void PanelLobbyWorldMap::OnStart() {
    SetEventOnClick(btnReturn, [] { PanelManager::Instance().ChangePanel(PANEL::MAIN); });
    SetEventOnClick(btnBattleStart, this, &PanelLobbyWorldMap::EventClickBattleStart);
    SetEventOnClick(btnChapterL, this, &PanelLobbyWorldMap::EventChapterLeft);
    SetEventOnClick(btnChapterR, this, &PanelLobbyWorldMap::EventChapterRight);
}

void PanelLobbyWorldMap::OnShow() {
    Select(&Selection::OrdinaryChapter());
}

// Links point forwards only, so the way back is a search for the row that links to this one. With
// links 1 to 2 to 3, going left from 3 finds row 2. If no row links here, the panel stays as it
// is.
void PanelLobbyWorldMap::EventChapterLeft() {
    for (const Data_ChapterRow& chapter : TableManager::_DATA_CHAPTER()) {
        if (chapter.m_LinkChapter == m_row->m_UniqueIndex) return Select(&chapter);
    }
}

void PanelLobbyWorldMap::EventChapterRight() {
    Select(TableManager::_DATA_CHAPTER().GetRow(m_row->m_LinkChapter));
}

void PanelLobbyWorldMap::EventClickBattleStart() {
    StartRun(*m_row, true);
}

void PanelLobbyWorldMap::Select(const Data_ChapterRow* chapter) {
    if (!chapter) return;
    m_row = chapter;
    // Must come before the redraw, which stores the chapter in the current mode's selection and
    // picks the progress by mode.
    Selection::SetIsHard(CHAPTER::HardModeCheck(chapter->m_UniqueIndex));
    UpdateChapterInfo();
}

void PanelLobbyWorldMap::UpdateChapterInfo() {
    const int chapter = m_row->m_UniqueIndex;
    // Each mode stores a selection of its own, which must be the chapter that is shown.
    Selection::SetSelectChapter(chapter);
    ShowMode(CHAPTER::IsClearNormal(chapter));

    txtEnergyUse->SetText(Format("X{0}", m_row->m_EnergyUse));
    txtChapter->SetText(STR::To("TXT_CHAPTER_NAME_", chapter));
    txtChapterName->SetText(STR::To("TXT_CHAPTER_TITLE_", chapter));
    txtChapterInfo->SetText(STR::To("TXT_CHAPTER_INFO_", chapter));
    txtNewChapter->SetActive(chapter < CHAPTER::NewChapter());
    SetTexture(goChapterImage, m_row->m_ImageResource);

    const auto& stages = TableExtensions::GetListForStage(TableManager::_DATA_STAGE(), Selection::StageGroupOf(*m_row));
    const int reached = Selection::IsHard() ? CHAPTER::ClearFloorH(chapter) : CHAPTER::ClearFloorN(chapter);
    // The total is one less than the rows of the stage group: 51 rows read as "/50".
    txtStageProgress->SetText(Format("{0}/{1}", reached, std::ssize(stages) - 1));

    // An m_Unlock of 0 sets no condition; otherwise that chapter must be cleared in normal mode.
    // The right arrow ignores the lock, so a locked chapter can be looked at but not started.
    const bool isUnlock = m_row->m_Unlock == 0 || CHAPTER::IsClearNormal(m_row->m_Unlock);
    btnChapterL->SetActive(m_row->m_Unlock != 0);
    btnChapterR->SetActive(m_row->m_LinkChapter != 0);
    goChapterImage->SetGray(!isUnlock);
    goLockChapter->SetActive(!isUnlock);
    goStartLock->SetActive(!isUnlock);
    btnBattleStart->SetInteractable(isUnlock);
}

} // namespace game
