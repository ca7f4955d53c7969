/*
 * Shows one bounty at a time from a list fetched when the popup opens and dropped when it hides.
 * m_curNumber is the place in that list, and paging, entering and claiming all go through it. With
 * an empty list those three do nothing, which is why each checks first.
 */
#include "shop/events/UIPopupWanted.h"

#include "account/Selection.h"
#include "account/events/CDBWanted.h"
#include "app/EngineExtensions.h"
#include "app/navigation/PANEL.h"
#include "app/navigation/PanelManager.h"
#include "app/popups/UIPopupMessage.h"
#include "common/icons/UIIconItem.h"
#include "data/TableManager.h"
#include "data/text/STR.h"
#include "engine/content/Register.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Label.h"

namespace game {

REGISTER(UIPopupWanted, btnClose, btnLeft, btnRight, btnEnter, btnGet, imgBoss, txtMap, txtName, goComplete,
         goGetComplete, iconRewards);

void UIPopupWanted::OnStart() {
    SetEventOnClick(btnClose, [this] { Hide(); });
    SetEventOnClick(btnLeft, [this] { TurnPage(-1); });
    SetEventOnClick(btnRight, [this] { TurnPage(1); });
    SetEventOnClick(btnEnter, [this] { Enter(); });
    SetEventOnClick(btnGet, [this] { Claim(); });
}

void UIPopupWanted::OnShow(const IParams*) {
    m_data = CDBWanted::GetData();
    if (m_data.empty()) return;
    // The position has to restart with the new list, which may be shorter than the last one.
    m_curNumber = 0;
    SetInfo(*m_data.front());
    btnLeft->SetActive(m_data.size() > 1);
    btnRight->SetActive(m_data.size() > 1);
}

void UIPopupWanted::SetInfo(const CDBWanted& cdb) {
    const Data_Stage_WantedRow* row = cdb.Row();
    if (!row) return;
    SetTexture(imgBoss, row->m_wantedTargetImage);
    txtMap->SetText(STR::To(row->m_wantedStageName));
    txtName->SetText(STR::To(row->m_wantedTargetName));
    // There are always three reward cells, so iconRewards needs at least three entries, or at()
    // throws. A cell of 0 or less hides its icon.
    for (size_t i = 0; const int item : {row->m_rewardItem01, row->m_rewardItem02, row->m_rewardItem03}) {
        const Ref<UIIconItem> icon = iconRewards.at(i++);
        icon->SetActive(item > 0);
        if (item > 0) icon->SetData(item, 1, false);
    }
    btnEnter->SetActive(!cdb.isClear());
    // The button stays active after the reward is taken, so Claim has to check isReward itself.
    btnGet->SetActive(cdb.isClear());
    goComplete->SetActive(cdb.isClear());
    goGetComplete->SetActive(cdb.isReward());
}

void UIPopupWanted::TurnPage(int step) {
    if (m_data.empty()) return;
    const int count = std::ssize(m_data);
    // Adding count keeps the sum from going negative, as % would then give a negative index. With
    // three bounties, left from 0 gives (0 - 1 + 3) % 3 = 2, and right from 2 gives 0.
    m_curNumber = (m_curNumber + step + count) % count;
    SetInfo(*m_data[m_curNumber]);
}

void UIPopupWanted::Enter() {
    if (m_data.empty()) return;
    // The chapter is selected before the panel changes, so it is already set when the stage panel
    // opens. Hide comes last because hiding clears m_data.
    Selection::SetSelectChapter(m_data[m_curNumber]->tableIdx());
    PanelManager::Instance().ChangePanel(PANEL::STAGE);
    Hide();
}

void UIPopupWanted::Claim() {
    if (m_data.empty()) return;
    // A shared pointer of its own keeps the bounty alive for the redraw below, whatever happens to
    // the list.
    const std::shared_ptr<CDBWanted> bounty = m_data[m_curNumber];
    if (bounty->isReward() || !bounty->isClear()) return;
    if (CDBWanted::GetReward(bounty->tableIdx())) UIPopupMessage::ShowOK(STR::TXT_ITEM_TO_MAIL());
    SetInfo(*bounty);
}

} // namespace game
