/*
 * Shows story pages in one of two ways, chosen by the parameters in OnShow: ShowOnce presents the
 * single page that fits a chapter and records it as opened, while TurnTo leafs through all pages
 * and blanks those not yet recorded. Both draw through ShowPage.
 */
#include "lobby/UIPopupScenario.h"

#include "account/Account.h"
#include "app/EngineExtensions.h"
#include "data/TableManager.h"
#include "data/text/STR.h"
#include "engine/content/Register.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "lobby/ShowOnly.h"

namespace game {

REGISTER(UIPopupScenario, btnClose, btnPre, btnNext, imgFrames, txtContent, txtPage, txtMissingPage);

void UIPopupScenario::OnStart() {
    SetEventOnClick(btnClose, this, &UIPopupScenario::Hide);
    SetEventOnClick(btnPre, this, &UIPopupScenario::OnClickPre);
    SetEventOnClick(btnNext, this, &UIPopupScenario::OnClickNext);
}

void UIPopupScenario::OnShow(const IParams* p) {
    Params params;
    KeepParams(p, params);
    btnPre->SetActive(params.isLobby);
    btnNext->SetActive(params.isLobby);
    txtPage->SetActive(params.isLobby);
    if (!params.isLobby) return ShowOnce(params);
    TurnTo(1);
    // The number is 0 before the first page and after each hide, and TurnTo leaves it so if page 1
    // has no row. Then there is nothing to leaf through.
    if (m_curNumber == 0) Hide();
}

void UIPopupScenario::ShowOnce(const Params& params) {
    for (const Data_Stage_Chapter_StoryRow& row : TableManager::_DATA_STAGE_CHAPTER_STORY()) {
        if (row.m_ChapterIndex != params.chapter || row.m_IsIntro != params.isIntro) continue;
        ShowPage(row, true);
        // AddOpenStory both records the page and tells whether it was new; false closes the popup.
        if (!GameManager::ACCOUNT::AddOpenStory(row.m_UniqueIndex)) Hide();
        return;
    }
}

void UIPopupScenario::TurnTo(int number) {
    const auto& pages = TableManager::_DATA_STAGE_CHAPTER_STORY();
    const Data_Stage_Chapter_StoryRow* row = pages.GetRow(number);
    if (!row) return;
    m_curNumber = number;
    // The page number is the row's key and also the id looked up among the opened stories.
    ShowPage(*row, std::ranges::count(GameManager::ACCOUNT::GetOpenStory(), number) > 0);
    txtPage->SetText(Format("{0} / {1}", number, std::ranges::distance(pages)));
}

void UIPopupScenario::ShowPage(const Data_Stage_Chapter_StoryRow& row, bool isKnown) {
    SetPage(row.m_PageType);
    txtContent->SetText(isKnown ? STR::To(row.m_Intro_Desc) : "");
    txtMissingPage->SetActive(!isKnown);
}

void UIPopupScenario::SetPage(int page) {
    // A page type outside the list leaves all frames hidden.
    ShowOnly(imgFrames, page);
}

} // namespace game
