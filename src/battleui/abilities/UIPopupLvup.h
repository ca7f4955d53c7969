#pragma once

#include "battleui/abilities/UIPopupAbilityOffer.h"

namespace engine {
class Button;
class Label;
class Slider;
} // namespace engine

namespace game {

/// Offers three abilities after a level-up. Each pick fills the mileage bar by a fifth; a full bar earns a free pick.
/// It runs on real time, since survival stops the game for it.
class UIPopupLvup final : public UIPopupAbilityOffer {
    COMPONENT(UIPopupLvup, UIPopupAbilityOffer);

public:
    static constexpr size_t MAX_SKILL = 3;
    static constexpr int MileageCount = 5;

    /// Call one of these after showing it to allow one re-roll: for rubies, or for an ad.
    void UpdateCashReset();
    void UpdateReset();

    void OnClickButton(size_t n);
    /// Goes on to the free pick.
    void SelectSkill();
    void EventClickCash();

protected:
    void OnStart() override;
    void OnShow(const IParams* p) override;
    void OnHide() override;
    void OnFrame() override;

private:
    Task coReveal(AbilityRows candidates);
    Task coMileage();
    /// For every frame in which that card is held down.
    void EventPress(size_t idx);
    void ShowRubies();
    void EventClickAds();

    Ref<Object> goAbilityInfo, goSkillMileage, goMileageEnable, goMileageDisable, goReset, goResetCash;
    Ref<Label> txtHoldOnText, txtAbilityName, txtAbilityInfo, txtResetCash, txtResetRemainCount;
    Ref<Slider> slider;
    Ref<Button> btnSelect, btnReset, btnResetCash;

    float m_pressTime = 0;
    int requireCash = 0;
    std::optional<int> m_curTotalCash;
};

} // namespace game
