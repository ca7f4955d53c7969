/*
 * Draws the battle pass panel from CDBPass and the tier table. UpdateData does the drawing, both
 * when the panel is shown and when the pass raises its event. The buttons open the purchase popup,
 * return to the main panel or toggle the info object.
 */
#include "lobby/pass/PanelBattlePass.h"

#include "account/passes/CDBPass.h"
#include "app/EngineExtensions.h"
#include "app/navigation/PanelManager.h"
#include "app/popups/PopupManager.h"
#include "data/TableManager.h"
#include "data/text/STR.h"
#include "engine/content/Register.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "lobby/pass/PanelBattlePassItem.h"
#include "shop/UIPopupBuyBattlePass.h"

namespace game {

REGISTER(PanelBattlePass, btnBuy, btnBack, btnInfo, btnInfoClose, txtRemainTime, txtPointCount, tsmContent, goInfo,
         itemOrigin);

void PanelBattlePass::OnWake() {
    CDBPass::_EventActivePass().Add(this, &PanelBattlePass::UpdateData);
}

void PanelBattlePass::OnStart() {
    SetEventOnClick(btnBuy, [] { PopupManager::ActivePopup<UIPopupBuyBattlePass>(); });
    SetEventOnClick(btnBack, [] { PanelManager::Instance().ChangePanel(PANEL::MAIN); });
    SetEventOnClick(btnInfo, [this] { goInfo->SetActive(true); });
    SetEventOnClick(btnInfoClose, [this] { goInfo->SetActive(false); });
}

void PanelBattlePass::OnShow() {
    // The pass is brought up to date first, because the drawing below reads its points, days and
    // premium state.
    CDBPass::UpdateData();
    goInfo->SetActive(false);
    UpdateData();
}

void PanelBattlePass::UpdateData() {
    txtRemainTime->SetText(Format(STR::TXT_REMAIN_DAY(), CDBPass::GetRemainDay()));
    txtPointCount->SetText(ToText(CDBPass::point()));
    btnBuy->SetActive(!CDBPass::IsPremium());

    size_t index = 0;
    for (const Data_BattlePass_GroupRow& tier : TableManager::_DATA_BATTLEPASS_GROUP()) {
        // Rows are made only while there are fewer than tiers. With 30 tiers the first call makes
        // 30, and later calls refill them by index.
        if (index == m_Items.size()) m_Items.push_back(itemOrigin.Instantiate(tsmContent));
        m_Items[index++]->SetData(tier);
    }
}

} // namespace game
