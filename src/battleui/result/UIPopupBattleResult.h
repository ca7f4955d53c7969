#pragma once

#include "app/navigation/PANEL.h"
#include "battle/BattleState.h"
#include "common/missions/UIPopupWithMissions.h"

namespace engine {
class Button;
class Label;
class Slider;
} // namespace engine

namespace game {

class UIIconAssets;

/// Shows what a run came to, and leads back to the lobby. It grants nothing: the run is settled by then.
class UIPopupBattleResult final : public UIPopupWithMissions {
    COMPONENT(UIPopupBattleResult, UIPopupWithMissions);

public:
    struct Params : IParams {
        /// `CLEAR`, `DEFEAT` or `DEFEAT2`. A defeat is shown two seconds late.
        eBATTLE_STATE state = eBATTLE_STATE::DEFEAT2;
    };

    static void Open(eBATTLE_STATE state);
    /// Hides it and loads the lobby, on that panel.
    void Leave(PANEL panel);

protected:
    void OnStart() override;
    void OnShow(const IParams* p) override;
    void OnHide() override;

private:
    Task coPresent();
    void ShowRun(bool isClear);
    void ShowRewardIcons();
    Task coCountExperience();
    void ShowExperience(int level, float exp);

    Ref<Button> btnExit, btnEnhance;
    Ref<Label> txtClearResult, txtChapter, txtFloor, txtAccountLv, txtAccountExp, txtRecordValue, txtStage;
    Ref<Slider> sldExp;
    Ref<Object> grid, goHard, goRoot, goFound, goNothingFound;
    Asset<UIIconAssets> iconAssets;

    Params m_params;
    /// The way out is closed until this ends.
    Task m_presenting;
};

} // namespace game
