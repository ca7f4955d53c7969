/*
 * Draws what chapter buttons on a path have in common and passes their clicks to the derived
 * class. That class decides whether the chapter is unlocked and selected, and calls ShowChapter
 * and ShowState with the result.
 */
#include "lobby/chapters/ChapterPathItem.h"

#include "account/missions/MissionManager.h"
#include "app/EngineExtensions.h"
#include "data/TableManager.h"
#include "data/text/STR.h"
#include "engine/content/Register.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Label.h"
#include "lobby/ShowOnly.h"

namespace game {
namespace {

constexpr int kStarsPerRank = 10;

} // namespace

REGISTER(ChapterPathItem, listStar, txtChapter, txtChapterUnlock, btnChapterItem, imgIcon, goOpen, goUnlock, goSelect,
         goLineBack, goLineActive);

void ChapterPathItem::OnStart() {
    SetEventOnClick(btnChapterItem, this, &ChapterPathItem::OnClickChapterItem);
}

void ChapterPathItem::ShowChapter(const Data_ChapterRow* row, int stageGroup) {
    for (const Ref<Label> name : {txtChapter, txtChapterUnlock})
        name->SetText(row ? STR::To("TXT_CHAPTER_NAME_", row->m_UniqueIndex) : "");
    if (!row) return;
    SetTexture(imgIcon, row->m_icon);
    // Whole tens pick the one object shown: 27 stars give index 2, and 0 to 9 give index 0. An
    // index past the end of the list shows none.
    ShowOnly(listStar, MissionManager::Instance().GetEveryStarCount(stageGroup) / kStarsPerRank);
}

void ChapterPathItem::ShowState(int chapter, bool isUnlock, bool isSelected) {
    btnChapterItem->SetInteractable(isUnlock);
    imgIcon->SetGray(!isUnlock);
    goOpen->SetActive(isUnlock);
    goUnlock->SetActive(!isUnlock);
    goSelect->SetActive(isUnlock && isSelected);
    // Chapter 1 starts the path, so no line leads up to it.
    goLineBack->SetActive(chapter != 1);
    goLineActive->SetActive(chapter != 1 && isUnlock);
}

} // namespace game
