/*
 * Offers the free pick and hands the battle back afterwards. OnShow draws the entries and locks
 * those beyond the talent's count, a tap on an entry only marks it, and the select button then
 * levels up the marked ability. Hiding, for whatever reason, goes through ResumeBattle.
 */
#include "battleui/abilities/UIPopupSkillMileage.h"

#include "account/Talent.h"
#include "app/EngineExtensions.h"
#include "battle/BattleManager.h"
#include "battleui/abilities/UISkillAbility.h"
#include "common/abilities/AbilityDraw.h"
#include "data/TableExtensions.h"
#include "data/TableManager.h"
#include "data/text/STR.h"
#include "engine/content/Register.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "online/ads/RewardedAdService.h"
#include "units/player/PlayerBase.h"
#include "units/player/abilities/AbilityManager.h"

namespace game {
namespace {

// One entry is open without the talent. At level 3 the count is 1 plus the value in the third row,
// rows[2]; a level beyond the table uses its last row.
size_t UnlockedCount() {
    constexpr auto kTalent = eTALENT_TYPE::SKILL_MILEAGE;
    const auto& rows = TableExtensions::GetRows(TableManager::_DATA_TALENTABILITY(), static_cast<int>(kTalent));
    const int level = std::min(GameManager::TALENT::GetLevel(kTalent), static_cast<int>(rows.size()));
    return 1 + (level < 1 ? 0 : Math::ToInt(rows[level - 1]->m_Value));
}

} // namespace

REGISTER(UIPopupSkillMileage, listSkill, btnSelectSkill, txtAbilityComment);

void UIPopupSkillMileage::ResumeBattle() {
    RewardedAdService::Instance().ShowBanner(AdPosition::Bottom, false);
    RunRecord::Run().m_isMisisonCount = true;
    // Only survival stops the game's time for a level-up, so the rest is for that mode alone.
    if (!RunRecord::IsSurvival()) return;
    if (const Ref<PlayerBase> player = PlayerBase::Main()) player->isLevelUp = true;
    Time::SetScale(1);
}

void UIPopupSkillMileage::OnStart() {
    SetEventOnClick(btnSelectSkill, this, &UIPopupSkillMileage::OnClickSelect);
}

void UIPopupSkillMileage::OnShow(const IParams*) {
    const AbilityRows drawn = DrawAbilities(LevelUpCandidates(), listSkill.size());
    // Nothing to draw means no pick, and OnHide still resumes the battle.
    if (drawn.empty()) return Hide();
    rowSelect = nullptr;
    btnSelectSkill->SetInteractable(false);
    txtAbilityComment->SetText(STR::TXT_UI_LEVELUP_POPUP_SELECT_ABILITY());
    for (size_t i = 0; i < listSkill.size(); ++i) {
        // Fewer abilities than entries may be drawn; the spare entries are switched off and left
        // unset.
        listSkill[i]->SetActive(i < drawn.size());
        if (i >= drawn.size()) continue;
        listSkill[i]->Set(*drawn[i], *drawn[Random::Index(drawn.size())],
                          [this](const Data_AbilityRow& row) { EventClickAbility(row); });
        // Counted from the front of the list: with 3 unlocked, entries 0 to 2 are open and the
        // others locked.
        listSkill[i]->ShowLock(i >= UnlockedCount());
        listSkill[i]->isSelect(nullptr);
    }
}

void UIPopupSkillMileage::EventClickAbility(const Data_AbilityRow& row) {
    rowSelect = &row;
    for (const Ref<UISkillAbility> entry : listSkill) entry->isSelect(rowSelect);
    txtAbilityComment->SetText(AbilityManager::GetAbilityComment(TypeOf(row)));
    btnSelectSkill->SetInteractable(true);
}

void UIPopupSkillMileage::OnClickSelect() {
    if (!rowSelect) return;
    // The choice is cleared as it is used, so a second click before the popup is gone grants
    // nothing more.
    AbilityManager::Lvup(TypeOf(*std::exchange(rowSelect, nullptr)));
    Hide();
}

} // namespace game
