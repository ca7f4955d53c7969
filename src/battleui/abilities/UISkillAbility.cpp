/*
 * Shows a decoy picture first and its real ability a second later, and passes a tap on to the
 * callback it was given. A tap on the lock explains the lock instead.
 */
#include "battleui/abilities/UISkillAbility.h"

#include "app/EngineExtensions.h"
#include "app/popups/UIPopupMessage.h"
#include "common/abilities/UIAbilityFace.h"
#include "data/TableManager.h"
#include "data/text/STR.h"
#include "engine/content/Register.h"
#include "engine/ui/widgets/Button.h"

namespace game {
namespace {

constexpr float kRevealSeconds = 1;

} // namespace

REGISTER(UISkillAbility, btnSkill, btnLock, goSelect, goLock);

void UISkillAbility::OnStart() {
    // Row and callback are read at the time of the tap, so this one handler serves every later
    // Set.
    SetEventOnClick(btnSkill, [this] { m_eve(*m_row); });
    SetEventOnClick(btnLock, [] { UIPopupMessage::ShowOK(STR::TXT_TALENT_INFO_LOCKED()); });
}

void UISkillAbility::Set(const Data_AbilityRow& row, const Data_AbilityRow& decoy,
                         Callback<const Data_AbilityRow&> eve) {
    m_row = &row;
    m_eve = std::move(eve);
    GetComponent<UIAbilityFace>()->ShowPictureOnly(decoy);
    btnSkill->SetInteractable(false);
    // A reveal still waiting from an earlier Set would otherwise end this one's second too soon.
    StopAllTasks();
    StartTask(coReveal());
}

Task UISkillAbility::coReveal() {
    // Real time, since survival holds the game's time at zero during the pick.
    co_await Wait::RealSeconds(kRevealSeconds);
    SetImage();
}

void UISkillAbility::SetImage() {
    GetComponent<UIAbilityFace>()->Show(*m_row);
    btnSkill->SetInteractable(true);
}

} // namespace game
