/*
 * Shows one quest in a row, with either a collect button or a button that leads to where the quest
 * is advanced. SetData looks up the quest and UpdateData draws it, or hides the row. Collecting is
 * left to whoever set EventClickGet, while Move navigates by the place named in the quest's table
 * row.
 */
#include "lobby/quests/UILobbyQuestItem.h"

#include "account/quests/QuestManager.h"
#include "app/EngineExtensions.h"
#include "app/navigation/PanelManager.h"
#include "app/popups/PopupManager.h"
#include "data/TableManager.h"
#include "engine/content/Register.h"
#include "engine/text/Format.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Slider.h"
#include "equipment/talents/PanelLobbyTalent.h"
#include "shop/energy/UIPopupShopBuyEnergy.h"

namespace game {

REGISTER(UILobbyQuestItem, txtName, txtIconCount, txtProgress, spIcon, sldProgress, goReady, goComplete, btnMove,
         btnGet);

void UILobbyQuestItem::OnStart() {
    SetEventOnClick(btnMove, this, &UILobbyQuestItem::Move);
    SetEventOnClick(btnGet, [this] { EventClickGet(this); });
}

void UILobbyQuestItem::SetData(const Data_QuestRow& row) {
    m_Data = QuestManager::GetData(row.m_UniqueIndex);
    UpdateData();
}

void UILobbyQuestItem::UpdateData() {
    // A missing or collected quest hides the row, which also makes it free for reuse.
    if (!m_Data || m_Data->isRewardGet()) return Disable();
    SetActive(true);
    const bool isClear = m_Data->IsClear();
    btnGet->SetActive(isClear);
    goComplete->SetActive(isClear);
    btnMove->SetActive(!isClear);
    goReady->SetActive(!isClear);

    // Progress beyond the target is capped for display: 12 of 10 reads "10 / 10".
    const int count = std::min(m_Data->count(), m_Data->target());
    txtName->SetText(m_Data->GetText());
    sldProgress->SetRange(0, static_cast<float>(m_Data->target()));
    sldProgress->SetValue(static_cast<float>(count));
    txtProgress->SetText(Format("{0} / {1}", count, m_Data->target()));
    ShowReward(*m_Data->questRow());
}

void UILobbyQuestItem::ShowReward(const Data_QuestRow& row) {
    // Daily quests show the points icon; others take the icon of their first reward from the index
    // table.
    if (m_Data->isDaily()) {
        SetTexture(spIcon, std::string(QuestManager::PATH_ICON_EXP));
    } else if (const auto* grant = TableManager::_DATA_TOTALINDEX().GetRow(row.m_reward_id_1)) {
        SetTexture(spIcon, grant->m_Icon);
    }
    // A count of 0 leaves the label blank instead of showing "X0".
    txtIconCount->SetText(row.m_reward_count_1 == 0 ? "" : Format("X{0}", row.m_reward_count_1));
}

void UILobbyQuestItem::Move() {
    const std::string& place = m_Data->questRow()->m_move;
    // Energy is bought in a popup, not on a panel, so it must be handled before ChangePanel.
    if (place == "ENERGY") {
        PopupManager::ActivePopup<UIPopupShopBuyEnergy>();
        return;
    }
    PanelManager::Instance().ChangePanel(place);
    // Both places are pages of the talent panel, so the page is chosen after the panel change. For
    // other places no page is set.
    const auto talents = PanelManager::Instance().GetPanel<PanelLobbyTalent>();
    if (talents && place == "TALENT") talents->SetPage(PanelLobbyTalent::ePage::TALENT);
    if (talents && place == "ENHANCE") talents->SetPage(PanelLobbyTalent::ePage::ENHANCE);
}

} // namespace game
