/*
 * Lists what the selected destination costs and yields. The base's Refresh calls UpdateData, which
 * rebuilds both icon lists from the reward groups of the destination's row. The start button,
 * wired by the base, ends in OnClickStart.
 */
#include "lobby/drone/PanelDron.h"

#include "app/EngineExtensions.h"
#include "app/navigation/PanelManager.h"
#include "common/icons/UIIconItem.h"
#include "data/TableExtensions.h"
#include "engine/content/Register.h"
#include "engine/text/Format.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "lobby/drone/UIIconList.h"

namespace game {

REGISTER(PanelDron, btnChange, txtEnergy, trGridFixed, trGridAddtion);

void PanelDron::OnStart() {
    // The base wires the back, start, collect and ad buttons, which would do nothing without this
    // call.
    Super::OnStart();
    SetEventOnClick(btnChange, [] { PanelManager::Instance().ChangePanel(PANEL::DRON_CHANGE); });
}

void PanelDron::UpdateData() {
    using TableExtensions::GetRows;
    trGridFixed->Clear();
    trGridAddtion->Clear();
    const Data_DronRow* row = Destination();
    txtEnergy->SetText(Format("X{0}", row ? row->m_useEnergy : 0));
    // The lists are already empty and the cost reads X0, so nothing of an earlier destination
    // stays on screen.
    if (!row) return;
    for (const auto* fixed : GetRows(TableManager::_DATA_DRON_REWARDFIXED(), row->m_rewardFixedGroup))
        trGridFixed->Add().SetData(fixed->m_itemId, fixed->m_max, false);
    for (const auto* extra : GetRows(TableManager::_DATA_DRON_REWARDADDITIONAL(), row->m_rewardAdditionalGroup))
        trGridAddtion->Add().SetData(extra->m_itemId, extra->m_value, false);
}

void PanelDron::OnClickStart() {
    // It costs what the change panel asks, or the card would be a way round the energy.
    StartForEnergy(Destination() ? Destination()->m_useEnergy : 0);
}

} // namespace game
