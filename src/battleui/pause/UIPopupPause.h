#pragma once

#include "common/missions/UIPopupWithMissions.h"

namespace engine {
class Button;
class Label;
class Toggle;
} // namespace engine

namespace game {

enum class eABILITY_TYPE;
class UIPopupPauseAbilityItem;

/// Holds the run, and shows its missions, the abilities learned, two settings and the way out.
class UIPopupPause final : public UIPopupWithMissions {
    COMPONENT(UIPopupPause, UIPopupWithMissions);

protected:
    void OnStart() override;
    void OnShow(const IParams* p) override;
    void OnHide() override;

private:
    void ShowProgress();
    void ShowAbilities();
    void SelectAbility(eABILITY_TYPE type);

    Ref<Button> btnConitnue, btnHome;
    /// On while the game is silent.
    Ref<Toggle> btnSound;
    Ref<Toggle> tgFrame30, tgFrame60;
    Ref<Object> trSkillList, goSkillInfo;
    /// The missions' heading, which goes with them.
    Ref<Label> txtAchieveMission;
    Ref<Label> txtAbilityName, txtAbilityComment;
    Template<UIPopupPauseAbilityItem> abilityItem;

    std::vector<Ref<UIPopupPauseAbilityItem>> listAbility;
    bool m_holdsPause = false;
};

} // namespace game
