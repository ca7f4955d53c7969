#pragma once

#include "app/popups/UIPopupBase.h"

namespace engine {
class Button;
} // namespace engine

namespace game {

/// After a defeat: three ways to grow stronger, each leading to its panel of the lobby.
class UIPopupBattleResultEnhance final : public UIPopupBase {
    COMPONENT(UIPopupBattleResultEnhance, UIPopupBase);

protected:
    void OnStart() override;

private:
    Ref<Button> btnExit, btnBack, btnInventory, btnTalent, btnShop;
};

} // namespace game
