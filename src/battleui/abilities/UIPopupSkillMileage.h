#pragma once

#include "app/popups/UIPopupBase.h"

namespace engine {
class Button;
class Label;
} // namespace engine

namespace game {

class UISkillAbility;
struct Data_AbilityRow;

/// The free pick that a full mileage bar earns: one of up to nine abilities, of which a talent unlocks more.
class UIPopupSkillMileage final : public UIPopupBase {
    COMPONENT(UIPopupSkillMileage, UIPopupBase);

public:
    /// Ends what a level-up holds up. The last of its popups calls it.
    static void ResumeBattle();

    void EventClickAbility(const Data_AbilityRow& row);
    void OnClickSelect();

protected:
    void OnStart() override;
    void OnShow(const IParams* p) override;
    void OnHide() override { ResumeBattle(); }

private:
    std::vector<Ref<UISkillAbility>> listSkill;
    Ref<Button> btnSelectSkill;
    Ref<Label> txtAbilityComment;

    const Data_AbilityRow* rowSelect = nullptr;
};

} // namespace game
