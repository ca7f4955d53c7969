/*
 * Works out a chapter's state on the path from the player's progress and the selected mode, and
 * hands it to the base class to draw.
 */
#include "lobby/chapters/PanelChapterItem.h"

#include "account/Chapter.h"
#include "account/Selection.h"
#include "data/TableManager.h"
#include "engine/content/Register.h"

namespace game {
namespace {

// Progress counts separately for each mode: with m_Unlock 2, hard mode asks for a hard clear of
// chapter 2 and normal mode for a normal one.
bool IsUnlocked(const Data_ChapterRow& row) {
    if (row.m_Unlock == 0) return true;
    return Selection::IsHard() ? GameManager::CHAPTER::IsClearHard(row.m_Unlock)
                               : GameManager::CHAPTER::IsClearNormal(row.m_Unlock);
}

} // namespace

REGISTER(PanelChapterItem, goNew, goLineNew);

void PanelChapterItem::Set(int chapter, SelectCallback cb) {
    m_row = TableManager::_DATA_CHAPTER().GetRow(chapter);
    cbSelectChapter = std::move(cb);
    // Without a row the item counts as locked, is drawn nameless and ignores clicks.
    const bool isUnlock = m_row && IsUnlocked(*m_row);
    const bool isNew = isUnlock && chapter == GameManager::CHAPTER::NewChapter();
    ShowChapter(m_row, m_row ? Selection::StageGroupOf(*m_row) : 0);
    ShowState(chapter, isUnlock, chapter == Selection::SelectChapter());
    goNew->SetActive(isNew);
    goLineNew->SetActive(isNew && chapter != 1);
}

void PanelChapterItem::OnClickChapterItem() {
    if (m_row) cbSelectChapter(*m_row);
}

} // namespace game
