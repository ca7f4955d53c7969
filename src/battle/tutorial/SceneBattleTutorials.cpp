/*
 * Runs the battle guides one step at a time. Waking hands the component to the tutorial manager,
 * hides the guides and fills in their texts. Each later start loads the saved step and shows its
 * guide if the current zone is the right one.
 */
#include "battle/tutorial/SceneBattleTutorials.h"

#include "battle/BattleManager.h"
#include "battle/tutorial/TutorialManager.h"
#include "data/text/STR.h"
#include "engine/content/Register.h"
#include "engine/ui/widgets/Label.h"

namespace game {

REGISTER(SceneBattleTutorials, goTutorial_Arrow, goTutorial_Move, goTutorial_Move_Atk, goTutorial_Move_Shot,
         txtLocTutorial);

namespace {

// Indexed by step, so MOVE_SHOT waits for zone 3. TOTAL has no entry, which is why completion is
// tested before the lookup.
constexpr int kZoneOfStep[] = {0, 1, 3};

} // namespace

void SceneBattleTutorials::OnWake() {
    TutorialManager::Instance().battleTutorial = this;
    for (const Ref<Object>& guide : {goTutorial_Arrow, goTutorial_Move, goTutorial_Move_Atk, goTutorial_Move_Shot}) {
        guide->SetActive(false);
    }
    for (size_t i = 0; i < txtLocTutorial.size(); ++i) txtLocTutorial[i]->SetText(STR::To("TXT_TUTORIAL_BATTLE_", i));
}

void SceneBattleTutorials::StartTutorial() {
    // Loading comes first because IsComplete reads the step, which is 0 until then.
    const int step = Load();
    if (IsComplete() || m_isProgress || RunRecord::BattleData().playZoneIndex != kZoneOfStep[step]) return;
    TutorialBase::StartTutorial();
    StartTask(coStep(static_cast<eSTEP>(step)));
}

Task SceneBattleTutorials::coStep(eSTEP step) {
    if (step != eSTEP::MOVE_SHOT) co_await Wait::Frame();
    if (step == eSTEP::BATTLE_START) {
        goTutorial_Arrow->SetActive(true);
    } else if (step == eSTEP::MOVE_ATK) {
        goTutorial_Move->SetActive(false);
        goTutorial_Arrow->SetActive(false);
        goTutorial_Move_Atk->SetActive(true);
    } else {
        goTutorial_Move_Shot->SetActive(true);
    }
    // The bool picks the overload that advances the step, where an int would only note one as
    // cleared. Progress is saved once the guide is shown, not when it is dismissed.
    CompleteCurrentStep(false);
}

} // namespace game
