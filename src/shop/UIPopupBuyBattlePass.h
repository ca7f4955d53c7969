#pragma once

#include "app/popups/UIPopupBase.h"

namespace engine {
class Button;
class Label;
} // namespace engine

namespace game {

/// Offers the premium tracks of the battle pass for what is left of the season.
class UIPopupBuyBattlePass final : public UIPopupBase {
    COMPONENT(UIPopupBuyBattlePass, UIPopupBase);

protected:
    void OnStart() override;
    void OnShow(const IParams* p) override;

private:
    void Buy();

    Ref<Button> btnBuy, btnClose;
    Ref<Label> txtTitle, txtDesc, txtRemainDay, txtPrice;
};

} // namespace game
