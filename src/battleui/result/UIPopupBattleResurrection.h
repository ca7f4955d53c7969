#pragma once

#include "app/popups/UIPopupBase.h"

namespace engine {
class Button;
class Image;
class Label;
} // namespace engine

namespace game {

/// Offers a fallen player a revive, for rubies or an ad. It stops the game, and gives up after five real seconds.
class UIPopupBattleResurrection final : public UIPopupBase {
    COMPONENT(UIPopupBattleResurrection, UIPopupBase);

public:
    /// Shows it two seconds from now, if the player is then still waiting for a revive.
    void Show(const IParams* p = nullptr) override;

    void EventClickCash();
    void EventClickADs();

protected:
    void OnStart() override;
    void OnShow(const IParams* p) override;
    void OnHide() override;
    void OnFrame() override;

private:
    void GiveUp();

    Ref<Button> btnClose, btnCash, btnADs;
    Ref<Label> txtCountDown, txtCash;
    Ref<Image> imgCountDown;

    int requireCash = 0;
    double m_startTime = 0;
    /// An ad was asked for and has not paid. The count-down then ends nothing.
    bool playingAds = false;
    bool m_stopsTime = false;
};

} // namespace game
