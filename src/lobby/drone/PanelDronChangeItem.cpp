/*
 * Fills one destination from the drone and chapter tables, and hands its drone row to the callback
 * on a tap. The marks show the state as it was at Set, so the path has to be set again when the
 * state changes.
 */
#include "lobby/drone/PanelDronChangeItem.h"

#include "account/Chapter.h"
#include "account/events/CDBDron.h"
#include "app/ClockText.h"
#include "data/TableManager.h"
#include "engine/content/Register.h"
#include "engine/ui/widgets/Label.h"

namespace game {

REGISTER(PanelDronChangeItem, txtTime, goTime, goDronIng);

void PanelDronChangeItem::Set(int chapter, SelectCallback cb) {
    m_row = TableManager::_DATA_DRON().GetRow(chapter);
    cbSelectChapter = std::move(cb);
    // Without an expedition the chapter row stays null as well, so even a cleared chapter does not
    // count as unlocked.
    const Data_ChapterRow* rowChapter = m_row ? TableManager::_DATA_CHAPTER().GetRow(chapter) : nullptr;
    const bool isUnlock = rowChapter && GameManager::CHAPTER::IsClearNormal(chapter);
    const bool isDestination = chapter == CDBDron::selectIndex();
    ShowChapter(rowChapter, chapter);
    ShowState(chapter, isUnlock, isDestination);
    goDronIng->SetActive(isUnlock && !isDestination && CDBDron::GetState() != DronState::NONE);
    goTime->SetActive(m_row != nullptr);
    if (m_row) txtTime->SetText(ClockText(Span::FromMinutes(m_row->m_time)));
}

void PanelDronChangeItem::OnClickChapterItem() {
    if (m_row && CDBDron::GetState() == DronState::NONE) cbSelectChapter(*m_row);
}

} // namespace game
