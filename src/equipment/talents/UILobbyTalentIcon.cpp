/*
 * Fills one talent cell from a table index and a level, and drives its highlight. SetData redraws
 * pictures, lock and texts in one call. PlayAnim and StopAnimation work on the animators that
 * OnWake has gathered, so before it they have nothing to act on.
 */
#include "equipment/talents/UILobbyTalentIcon.h"

#include "app/EngineExtensions.h"
#include "data/TableManager.h"
#include "data/text/STR.h"
#include "engine/animation/Animator.h"
#include "engine/content/Register.h"
#include "engine/text/Format.h"
#include "engine/ui/layout/Group.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Label.h"
#include "equipment/talents/Training.h"

namespace game {

REGISTER(UILobbyTalentIcon, txtName, txtLv, txtInfoName, txtInfoComment, btnIcon, imgIcon, imgLocked, goInfo, goLock);

void UILobbyTalentIcon::OnWake() {
    m_animationList = Owner().GetComponentsInChildren<Animator>(Search::All);
}

void UILobbyTalentIcon::SetData(int tableIdx, int lv) {
    const Data_TalentRow* row = TableManager::_DATA_TALENT().GetRow(tableIdx);
    if (row) {
        SetTexture(imgIcon, row->m_Icon);
        SetTexture(imgLocked, row->m_Icon);
    }
    // Without a table row, or at level 0, the lock takes the button's place. The texts go by the
    // level alone.
    const bool isLearned = row && lv > 0;
    btnIcon->SetActive(isLearned);
    goLock->SetActive(!isLearned);
    txtName->SetText(lv > 0 ? STR::To("TXT_TALENT_NAME_", tableIdx) : "");
    txtLv->SetText(lv > 0 ? Format(STR::To("TXT_LEVEL_SHORT"), lv) : "");
    txtInfoName->SetText(lv > 0 ? Format(STR::To("TXT_TALENT_INFO_NAME_", tableIdx), lv) : "");
    // A level that has no value is described with 0, so the bubble still gets a sentence.
    txtInfoComment->SetText(Training::Describe(tableIdx, Training::TalentValue(tableIdx, lv).value_or(0)));
}

void UILobbyTalentIcon::SetAlpha(float alpha) {
    if (const Ref<Group> group = GetComponent<Group>()) group->SetAlpha(alpha);
}

void UILobbyTalentIcon::PlayAnim() {
    for (const Ref<Animator>& animator : m_animationList) {
        // StopAnimation leaves the animators disabled, so they are enabled before the trigger is
        // set.
        animator->SetEnabled(true);
        animator->SetTrigger("Play");
    }
}

void UILobbyTalentIcon::StopAnimation() {
    for (const Ref<Animator>& animator : m_animationList) animator->SetEnabled(false);
}

} // namespace game
