#pragma once

#include "app/Prelude.h"

namespace engine {
class Button;
class Label;
class Slider;
} // namespace engine

namespace game {

/// The lobby's top bar: level, energy, gold and rubies. It is also what makes energy come back while the game runs.
class UILobbyTopMenu final : public Component {
    COMPONENT(UILobbyTopMenu, Component);

public:
    enum class eUpdateUI { ALL, EXP, CASH, COIN, ENERGY };

    /// Empty outside the lobby.
    static Ref<UILobbyTopMenu> Instance();
    /// Does nothing outside the lobby.
    static void UpdateUIAll();
    /// Energy is refreshed at most once a second.
    void UpdateUI(eUpdateUI e);

    /// The middle of that figure on the screen, for things that fly to it.

protected:
    void OnWake() override;
    void OnStart() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnFrame() override;

private:
    void UpdateExp();
    void StepEnergy();

    Ref<Label> txtAccountLv, txtAccountExp, txtEnergy, txtEnergyRemainTime, txtCoin, txtCash;
    Ref<Slider> sliderExp, sliderEnergy;
    Ref<Button> btnEnergy, btnCoin, btnCash;
    Ref<Object> goRemainTime;

    /// Seconds gathered toward the next step. The first comes at once.
    float fEnergyUpdateTime = 1;
};

} // namespace game
