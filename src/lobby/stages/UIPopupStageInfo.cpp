/*
 * Pages through the stages of the selected chapter, showing the missions of each. The arrows call
 * `Set` with the neighbouring number, and `Set` redraws the whole page. It relies on the current
 * mission, which the stage panel sets on refresh.
 */
#include "lobby/stages/UIPopupStageInfo.h"

#include "account/Selection.h"
#include "account/missions/CDBMission.h"
#include "account/missions/MissionManager.h"
#include "app/EngineExtensions.h"
#include "data/TableManager.h"
#include "data/text/STR.h"
#include "engine/content/Register.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Label.h"

namespace game {

REGISTER(UIPopupStageInfo, txtChapterName, txtChapterInfo, txtStage, imgChapter, btnPrev, btnNext, btnOk);

void UIPopupStageInfo::OnStart() {
    SetEventOnClick(btnPrev, [this] { Set(m_nMisisonIndex - 1); });
    SetEventOnClick(btnNext, [this] { Set(m_nMisisonIndex + 1); });
    SetEventOnClick(btnOk, [this] { Hide(); });
}

// Stages count from 1. The number is clamped to the list, so with 10 stages 0 gives 1 and 11 gives
// 10; the list must hold at least one.
void UIPopupStageInfo::Set(int nMissionIndex) {
    const auto pages = static_cast<int>(MissionManager::Instance().currentMission()->GetRowMissionList().size());
    const Data_ChapterRow& chapter = Selection::OrdinaryChapter();
    m_nMisisonIndex = Math::Clamp(nMissionIndex, 1, pages);
    // Each arrow disappears at its end of the list: on page 1 of 10 only the next one is left.
    btnPrev->SetActive(m_nMisisonIndex > 1);
    btnNext->SetActive(m_nMisisonIndex < pages);
    SetTexture(imgChapter, chapter.m_ImageResource);
    txtChapterName->SetText(STR::To("TXT_CHAPTER_TITLE_", chapter.m_UniqueIndex));
    txtChapterInfo->SetText(STR::To("TXT_CHAPTER_INFO_", chapter.m_UniqueIndex));
    txtStage->SetText(StageName(m_nMisisonIndex));
    ShowStageMissions(m_nMisisonIndex);
}

} // namespace game
