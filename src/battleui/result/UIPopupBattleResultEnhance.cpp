/*
 * Closes this popup and then has the battle result popup leave for a panel of the lobby, one panel
 * for each of four buttons. The back button closes this popup alone, so the player returns to
 * whatever lies under it.
 */
#include "battleui/result/UIPopupBattleResultEnhance.h"

#include "account/Talent.h"
#include "app/EngineExtensions.h"
#include "app/navigation/PANEL.h"
#include "app/popups/PopupManager.h"
#include "battleui/result/UIPopupBattleResult.h"
#include "engine/content/Register.h"
#include "engine/ui/widgets/Button.h"

namespace game {

REGISTER(UIPopupBattleResultEnhance, btnExit, btnBack, btnInventory, btnTalent, btnShop);

void UIPopupBattleResultEnhance::OnStart() {
    const auto leadTo = [this](Ref<Button> button, PANEL panel) {
        SetEventOnClick(button, [this, panel] {
            Hide();
            PopupManager::Get<UIPopupBattleResult>()->Leave(panel);
        });
    };
    leadTo(btnInventory, PANEL::INVENTORY);
    leadTo(btnTalent, PANEL::TALENT);
    leadTo(btnShop, PANEL::SHOP);
    leadTo(btnExit, PANEL::MAIN);
    SetEventOnClick(btnBack, [this] { Hide(); });
}

} // namespace game
