/*
 * Eases a bar after an anchor and shows a monster's health on two sliders: the front one jumps to
 * the new share and the back one slides down to it. Show() binds the bar to a monster, and every
 * later frame moves it and refreshes health, condition and alpha. Alpha comes last because it
 * reads m_currHp and m_elapsedHp as UpdateHp() left them. When the health is gone and the slide is
 * over, the bar fades and deactivates itself.
 */
#include "battleui/hud/UIMonsterHp.h"

#include "engine/content/Register.h"
#include "engine/render/paint/Sprite.h"
#include "engine/ui/layout/Group.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Slider.h"
#include "units/monsters/MonsterBase.h"
#include "units/monsters/MonsterDebuff.h"

namespace game {
namespace {

// Each a share of the way in a second.
constexpr float kFollowSpeed = 20, HP_DOWN_SPEED = 2, HIDE_SPEED = 3, kVeilSpeed = 10;

} // namespace

REGISTER(UIMonsterHp, slider, slider_Back, canvasGroup, img_Condition, debuffIconList);

void UIMonsterHp::Show(Ref<Object> anchor, Ref<MonsterBase> unit) {
    follow = anchor;
    target = unit;
    m_currHp = unit->Hp();
    // With the health already taken over and the slide marked as done, UpdateHp() below sees no
    // hit, and a reused bar does not slide from its former monster's share.
    m_elapsedHp = 1;
    canvasGroup->SetAlpha(1);
    img_Condition->SetActive(false);
    SetPosition(anchor->Position());
    SetActive(true);
    UpdateHp();
}

// A bar that has hidden itself keeps its old target, so being active is part of the test.
bool UIMonsterHp::Follows(Ref<MonsterBase> unit) const {
    return ActiveSelf() && target == unit;
}

// A dead monster may be deactivated without ending its bar, which lets the last slide and the fade
// play out.
void UIMonsterHp::OnAfterFrame() {
    // A living monster that is deactivated has been taken off the field.
    if (!target || !follow || (target->Hp() > 0 && !target->ActiveInHierarchy())) return SetActive(false);
    SetPosition(Vec3::Lerp(Position(), follow->Position(), Time::Delta() * kFollowSpeed));
    UpdateHp();
    UpdateCondition();
    UpdateAlpha();
}

void UIMonsterHp::UpdateHp() {
    // Keeps the divisions below from dividing by zero.
    if (target->MaxHp() <= 0) return;
    if (m_currHp != target->Hp()) {
        m_currHp = target->Hp();
        // Must be read before the front slider is set below. A hit from 100 to 60 of 100 stores
        // 1.0 here; the front goes to 0.6 at once, and a quarter of a second later the back stands
        // at 0.8.
        m_prevValue = slider->Value();
        m_elapsedHp = 0;
    }
    m_elapsedHp += Time::Delta() * HP_DOWN_SPEED;
    slider->SetValue(static_cast<float>(m_currHp) / target->MaxHp());
    slider_Back->SetValue(Math::Lerp(m_prevValue, slider->Value(), m_elapsedHp));
}

void UIMonsterHp::UpdateCondition() {
    const int status = static_cast<int>(target->Debuff()->GetLastStaus());
    img_Condition->SetActive(status != 0);
    // Status 0 means no ailment and has no icon, so status 1 takes entry 0. A status past the
    // list's end keeps the sprite that was there.
    if (status != 0 && status <= std::ssize(debuffIconList)) img_Condition->SetSprite(debuffIconList[status - 1]);
}

void UIMonsterHp::UpdateAlpha() {
    const float alpha = canvasGroup->Alpha();
    // A living monster's bar fades out while it is to be ignored as a target and comes back after,
    // in a tenth of a second either way.
    if (m_currHp > 0)
        return canvasGroup->SetAlpha(
            Math::MoveTowards(alpha, target->IgnoreTarget() ? 0 : 1, Time::Delta() * kVeilSpeed));
    // The fade waits for the back slider to reach the front one, then takes a third of a second.
    if (m_elapsedHp < 1) return;
    canvasGroup->SetAlpha(std::max(alpha - Time::Delta() * HIDE_SPEED, 0.0f));
    if (canvasGroup->Alpha() == 0) SetActive(false);
}

} // namespace game
