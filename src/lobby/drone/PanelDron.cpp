#include "lobby/drone/PanelDron.h"

#include "app/EngineExtensions.h"
#include "app/navigation/PanelManager.h"
#include "data/TableExtensions.h"
#include "engine/content/Register.h"
#include "engine/ui/widgets/Button.h"
#include "equipment/icons/UIIconItem.h"
#include "equipment/icons/UIIconList.h"

namespace game {

REGISTER(PanelDron, btnChange, trGridFixed, trGridAddtion);

void PanelDron::OnStart() {
    Super::OnStart();
    SetEventOnClick(btnChange, [] { PanelManager::Instance().ChangePanel(PANEL::DRON_CHANGE); });
}

void PanelDron::UpdateData() {
    using TableExtensions::GetRows;
    trGridFixed->Clear();
    trGridAddtion->Clear();
    const Data_DronRow* row = Destination();
    if (!row) return;
    for (const auto* fixed : GetRows(TableManager::_DATA_DRON_REWARDFIXED(), row->m_rewardFixedGroup))
        trGridFixed->Add().SetData(fixed->m_itemId, fixed->m_max, false);
    for (const auto* extra : GetRows(TableManager::_DATA_DRON_REWARDADDITIONAL(), row->m_rewardAdditionalGroup))
        trGridAddtion->Add().SetData(extra->m_itemId, extra->m_value, false);
}

void PanelDron::OnClickStart() {
    if (StartDron()) Refresh();
}

} // namespace game
