/*
 * Fills the chapter card with texts looked up by the chapter's number, and with a time and a
 * picture from the tables.
 */
#include "lobby/chapters/PanelChapterInfo.h"

#include "app/ClockText.h"
#include "data/TableManager.h"
#include "data/text/STR.h"
#include "engine/content/Register.h"
#include "engine/render/paint/Sprite.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Label.h"

namespace game {

REGISTER(PanelChapterInfo, labelTitle, labelName, labelInfo, labelTime, imgChapter);

void PanelChapterInfo::Set(int chapterIndex) {
    const auto* expedition = TableManager::_DATA_DRON().GetRow(chapterIndex);
    // The time label is optional, and a chapter may have no expedition row, so the text is set
    // only when both exist. The row's time is in minutes.
    if (labelTime && expedition) labelTime->SetText(ClockText(Span::FromMinutes(expedition->m_time)));
    SetActive(true);
    labelTitle->SetText(STR::To("TXT_CHAPTER_NAME_", chapterIndex));
    labelName->SetText(STR::To("TXT_CHAPTER_TITLE_", chapterIndex));
    labelInfo->SetText(STR::To("TXT_CHAPTER_INFO_", chapterIndex));
    if (const auto* chapter = TableManager::_DATA_CHAPTER().GetRow(chapterIndex))
        imgChapter->SetSprite(Asset<Sprite>(chapter->m_icon));
}

} // namespace game
