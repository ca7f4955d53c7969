/*
 * Pauses the run while it is open and fills itself anew at each opening from the settings, the
 * active missions and the learned abilities. OnShow() and OnHide() are a pair, tied by
 * m_holdsPause, so the pause is taken and released once each. Ability items are kept between
 * openings and report a click to SelectAbility(), which updates their marks and the description.
 */
#include "battleui/pause/UIPopupPause.h"

#include "account/GameManager.h"
#include "account/missions/BattleMission.h"
#include "account/missions/MissionManager.h"
#include "app/EngineExtensions.h"
#include "app/FrameRate.h"
#include "app/audio/Sound.h"
#include "app/audio/TamAudio.h"
#include "app/popups/PopupManager.h"
#include "battle/BattleManager.h"
#include "battleui/pause/UIPopupBattleExit.h"
#include "battleui/pause/UIPopupPauseAbilityItem.h"
#include "engine/content/Register.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Toggle.h"
#include "units/player/abilities/AbilityManager.h"

namespace game {
namespace {

// A toggle reports going off as well as on. Only the one that goes on chooses the rate, so the one
// it replaces neither sets a rate nor plays a click.
void ChooseRate(bool on, int rate) {
    if (!on) return;
    FrameRate::Choose(rate);
    GameManager::PlayButton();
}

} // namespace

REGISTER(UIPopupPause, btnConitnue, btnHome, btnSound, tgFrame30, tgFrame60, trSkillList, goSkillInfo,
         txtAchieveMission, txtAbilityName, txtAbilityComment, abilityItem);

void UIPopupPause::OnStart() {
    SetEventOnClick(btnConitnue, [this] { Hide(); });
    // This popup stays open beneath the question, so a no returns to it; a yes hides it from
    // there.
    SetEventOnClick(btnHome, [] { PopupManager::ActivePopup<UIPopupBattleExit>(); });
    btnSound->onChanged.Add([](bool silent) {
        TamAudio::SetVolumeBGM(silent ? 0 : 1);
        TamAudio::SetVolumeFX(silent ? 0 : 1);
        // Comes after the volumes are set, so the click is played under the new setting.
        GameManager::PlayButton();
    });
    tgFrame30->onChanged.Add([](bool on) { ChooseRate(on, FrameRate::kSlow); });
    tgFrame60->onChanged.Add([](bool on) { ChooseRate(on, FrameRate::kFast); });
}

void UIPopupPause::OnShow(const IParams*) {
    RunRecord::CheckTime(false);
    // Battle_Pause is a different type from the Battle pause that the exit popup takes, so each
    // popup releases just its own.
    if (!std::exchange(m_holdsPause, true)) GameManager::Pause(GameManager::ePauseType::Battle_Pause, true);
    // Silent means both volumes at 0: with the music at 0 and the effects at 1 the toggle shows as
    // off.
    btnSound->SetOnSilently(TamAudio::VolumeBGM() == 0 && TamAudio::VolumeFX() == 0);
    (FrameRate::IsFast() ? tgFrame60 : tgFrame30)->SetOnSilently(true);
    ShowProgress();
    ShowAbilities();
}

void UIPopupPause::OnHide() {
    // A hide without a show before it must not release a pause that this popup never took.
    if (!std::exchange(m_holdsPause, false)) return;
    RunRecord::CheckTime(true);
    GameManager::Pause(GameManager::ePauseType::Battle_Pause, false);
}

void UIPopupPause::ShowProgress() {
    const BattleMissions& missions = MissionManager::Instance().listActiveMisison();
    const bool any = ShowMissions(missions);
    txtAchieveMission->SetActive(any);
    if (!any) return;
    const int hits = MissionManager::battleData().nDamagedCount;
    // Slots follow the order of the list. The texts are made with the current nDamagedCount, so
    // they are written again at each opening.
    for (size_t slot = 0; const BattleMission& mission : missions)
        ShowMission(slot++, MissionManager::GetString(mission.nType, mission.nCondition, hits, false), mission.isClear);
}

void UIPopupPause::ShowAbilities() {
    // Set() unmarks the items below, so no ability is chosen and there is nothing to describe yet.
    goSkillInfo->SetActive(false);
    for (size_t i = 0; const eABILITY_TYPE type : AbilityManager::GetLearnList()) {
        // Items from earlier openings are filled again in order, and new ones are made for the
        // rest: with 3 items and 5 abilities, 2 are added.
        if (i == listAbility.size()) listAbility.push_back(abilityItem.Instantiate(trSkillList));
        listAbility[i++]->Set(type, [this](eABILITY_TYPE chosen) { SelectAbility(chosen); });
    }
}

void UIPopupPause::SelectAbility(eABILITY_TYPE type) {
    // Every item is told, not just the chosen one, because this is also what clears the former
    // mark.
    for (const Ref<UIPopupPauseAbilityItem> item : listAbility) item->IsSelect(type);
    goSkillInfo->SetActive(true);
    txtAbilityName->SetText(AbilityManager::GetAbilityName(type));
    txtAbilityComment->SetText(AbilityManager::GetAbilityComment(type));
}

} // namespace game
