#pragma once

#include "battle/tutorial/TutorialBase.h"

namespace engine {
class Label;
}

namespace game {

/// Shows three guides, each once, in the first zones that the player sees. They dismiss themselves.
class SceneBattleTutorials final : public TutorialBase {
    COMPONENT(SceneBattleTutorials, TutorialBase);

public:
    enum class eSTEP { BATTLE_START, MOVE_ATK, MOVE_SHOT, TOTAL };

    /// For the start of every zone's fight. Runs the next step, if this is its zone.
    void StartTutorial() override;
    bool IsComplete() const override { return Step() >= static_cast<int>(eSTEP::TOTAL); }

protected:
    void OnWake() override;

private:
    Task coStep(eSTEP step);

    Ref<Object> goTutorial_Arrow, goTutorial_Move, goTutorial_Move_Atk, goTutorial_Move_Shot;
    std::vector<Ref<Label>> txtLocTutorial;
};

} // namespace game
