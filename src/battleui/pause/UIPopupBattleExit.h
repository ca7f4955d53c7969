#pragma once

#include "app/popups/UIPopupBase.h"

namespace engine {
class Button;
} // namespace engine

namespace game {

/// Asks before a run is given up.
class UIPopupBattleExit final : public UIPopupBase {
    COMPONENT(UIPopupBattleExit, UIPopupBase);

protected:
    void OnStart() override;
    void OnShow(const IParams*) override { HoldPause(true); }
    void OnHide() override { HoldPause(false); }

private:
    void HoldPause(bool hold);
    void GiveUp();

    Ref<Button> btnY, btnN;

    bool m_holdsPause = false;
};

} // namespace game
