#include "lobby/chapters/PanelChapterItem.h"

#include "account/Chapter.h"
#include "account/missions/MissionManager.h"
#include "app/EngineExtensions.h"
#include "battle/Selection.h"
#include "data/TableManager.h"
#include "data/text/STR.h"
#include "engine/content/Register.h"
#include "engine/render/paint/Sprite.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Label.h"
#include "lobby/ShowOnly.h"

namespace game {
namespace {

constexpr int kStarsPerRank = 10;

bool IsUnlocked(const Data_ChapterRow& row) {
    if (row.m_Unlock == 0) return true;
    return BattleManager::IsHard() ? GameManager::CHAPTER::IsClearHard(row.m_Unlock)
                                   : GameManager::CHAPTER::IsClearNormal(row.m_Unlock);
}

} // namespace

REGISTER(PanelChapterItem, listStar, txtChapter, txtChapterUnlock, btnChapterItem, imgIcon, goOpen, goUnlock, goSelect,
         goNew, goLineBack, goLineActive, goLineNew);

void PanelChapterItem::OnStart() {
    SetEventOnClick(btnChapterItem, [this] { OnClickChapterItem(); });
}

void PanelChapterItem::Set(int chapter, SelectCallback cb) {
    m_row = TableManager::_DATA_CHAPTER().GetRow(chapter);
    cbSelectChapter = std::move(cb);
    ShowState(m_row && IsUnlocked(*m_row), chapter);
    for (const Ref<Label> name : {txtChapter, txtChapterUnlock})
        name->SetText(m_row ? STR::To("TXT_CHAPTER_NAME_", chapter) : "");
    if (!m_row) return;

    imgIcon->SetSprite(Asset<Sprite>(m_row->m_icon));
    ShowOnly(listStar,
             MissionManager::Instance().GetEveryStarCount(BattleManager::StageGroupOf(*m_row)) / kStarsPerRank);
}

void PanelChapterItem::ShowState(bool isUnlock, int chapter) {
    const bool isNew = isUnlock && chapter == GameManager::CHAPTER::NewChapter(), hasPath = chapter != 1;
    btnChapterItem->SetInteractable(isUnlock);
    imgIcon->SetGray(!isUnlock);
    goOpen->SetActive(isUnlock);
    goUnlock->SetActive(!isUnlock);
    goSelect->SetActive(isUnlock && chapter == BattleManager::SelectChapter());
    goNew->SetActive(isNew);
    goLineBack->SetActive(hasPath);
    goLineActive->SetActive(hasPath && isUnlock);
    goLineNew->SetActive(hasPath && isNew);
}

void PanelChapterItem::OnClickChapterItem() {
    if (m_row) cbSelectChapter(*m_row);
}

} // namespace game
