/*
 * Lists the collected rewards, which PanelDronBase passes to Set just before Show.
 */
#include "lobby/drone/PopupDronResult.h"

#include "app/EngineExtensions.h"
#include "app/navigation/PanelManager.h"
#include "common/icons/UIIconItem.h"
#include "engine/content/Register.h"
#include "engine/ui/widgets/Button.h"
#include "lobby/drone/UIIconList.h"

namespace game {

REGISTER(PopupDronResult, btnBack, tsmContent);

void PopupDronResult::OnStart() {
    SetEventOnClick(btnBack, this, &PopupDronResult::Hide);
}

void PopupDronResult::Set(const std::vector<DronRewardData>& list) {
    // The icons are kept between results, so those of the last one must be hidden first.
    tsmContent->Clear();
    for (const DronRewardData& reward : list) tsmContent->Add().SetData(reward.index, reward.count, false);
}

void PopupDronResult::OnHide() {
    // The mark is cleared as it is read, so a second hide without a show between them changes no
    // panel.
    if (std::exchange(m_wasShown, false)) PanelManager::Instance().ChangePanel(PANEL::DRON_CHANGE, true);
}

} // namespace game
