/*
 * Draws the path of destinations and the details of the chosen one. A tap on the path reaches
 * cbSelectChapter, which stores the index in CDBDron and calls Refresh. The base then calls
 * UpdateData, which redraws the path, card, ticket count and rewards from that index. The
 * selection lives in CDBDron and not here, because the base and the ticket code read it too.
 */
#include "lobby/drone/PanelDronChange.h"

#include "app/GlobalUtil.h"
#include "common/icons/UIIconItem.h"
#include "data/TableExtensions.h"
#include "data/text/STR.h"
#include "engine/content/Register.h"
#include "engine/ui/Rect.h"
#include "engine/ui/layout/ScrollView.h"
#include "engine/ui/widgets/Label.h"
#include "lobby/drone/PanelDronChangeInfo.h"
#include "lobby/drone/PanelDronScrollItem.h"
#include "lobby/drone/PanelDronTicketInfo.h"
#include "lobby/drone/UIIconList.h"
#include "lobby/tutorial/SceneLobbyTutorials.h"

namespace game {

REGISTER(PanelDronChange, txtChapter, txtEnergy, scroll, rectGrid, rectTsmContent, goTutorialDron, trGrid, ticketInfo,
         card);

bool PanelDronChange::IsTutorial() {
    return SceneLobbyTutorials::IsProceedingAt(SceneLobbyTutorials::eSTEP::DRON);
}

int PanelDronChange::EnergyCost() {
    // Both the label and the start button take the cost from here.
    return IsTutorial() || !Destination() ? 0 : Destination()->m_useEnergy;
}

void PanelDronChange::OnShow() {
    Refresh();
    isSelectChapter = false;
}

void PanelDronChange::UpdateData() {
    UpdateChapter();
    ticketInfo->RefreshDronTicketInfo();
    trGrid->Clear();
    if (Destination()) ShowRewards(*Destination());
    rectGrid->SetOffset(0);
}

void PanelDronChange::UpdateChapter() {
    const int selectIndex = CDBDron::selectIndex();
    txtChapter->SetText(STR::To("TXT_CHAPTER_NAME_", selectIndex));
    txtEnergy->SetText(Format("X{0}", EnergyCost()));
    card->Set(selectIndex, false);

    // Chapters run from 1 to the first gap in the table: without a row 4, chapter 5 would not
    // appear either. Path rows are reused between refreshes, and chapter n sits at index n - 1.
    for (int chapter = 1; TableManager::_DATA_DRON().GetRow(chapter); ++chapter) {
        if (std::ssize(listDronScrollItem) < chapter)
            listDronScrollItem.push_back(PanelDronScrollItem::Create(rectTsmContent));
        listDronScrollItem[chapter - 1]->Set(chapter, [this](const Data_DronRow& row) { cbSelectChapter(row); });
    }
    // Must follow the loop, since Item() knows its side only after the row's Set.
    if (IsTutorial()) GlobalUtil::SetParent(*goTutorialDron, &listDronScrollItem.at(0)->Item()->Owner());
    // An index without a row on the path, such as 0, leaves the scroll where it is.
    if (selectIndex >= 1 && selectIndex <= std::ssize(listDronScrollItem))
        scroll->ScrollTo(*listDronScrollItem[selectIndex - 1]->GetComponent<Rect>());
}

void PanelDronChange::ShowRewards(const Data_DronRow& destination) {
    using TableExtensions::GetRows;
    for (const auto* fixed : GetRows(TableManager::_DATA_DRON_REWARDFIXED(), destination.m_rewardFixedGroup))
        trGrid->Add().SetData(fixed->m_itemId, fixed->m_max, false);

    // The lucky finds show only as kinds: one picture for each type and grade.
    std::vector<std::pair<eITEM_TYPE, int>> listRateItem;
    for (const auto* extra :
         GetRows(TableManager::_DATA_DRON_REWARDADDITIONAL(), destination.m_rewardAdditionalGroup)) {
        const Data_ItemRow* item = TableManager::_DATA_ITEM().GetRow(extra->m_itemId);
        // Type and grade together form the key: two grade 3 items of one type give one icon, and a
        // grade 4 item of that type a second. Rewards that the item table lacks are skipped.
        if (!item || std::ranges::count(listRateItem, std::pair(item->m_Type, item->m_Grade)) > 0) continue;
        listRateItem.emplace_back(item->m_Type, item->m_Grade);
        const std::string picture = GlobalUtil::GetPathRanDomItem(static_cast<int>(item->m_Type));
        // For a type without a picture, the first item found of that type and grade stands for the
        // rest.
        if (picture.empty()) {
            trGrid->Add().SetData(extra->m_itemId, extra->m_value, true);
        } else {
            trGrid->Add().SetData(picture, item->m_Grade);
        }
    }
}

void PanelDronChange::cbSelectChapter(const Data_DronRow& row) {
    // Set before the early return, so that a tap on the destination already chosen counts as well.
    isSelectChapter = true;
    if (row.m_UniqueIndex == CDBDron::selectIndex()) return;
    CDBDron::SetSelectIndex(row.m_UniqueIndex);
    Refresh();
}

void PanelDronChange::OnClickStart() {
    StartForEnergy(EnergyCost());
}

std::string PanelDronChange::CountdownText(const std::string& clock) const {
    return Format(STR::To("TXT_UNTIL_DRON"), clock);
}

} // namespace game
