/*
 * Sums the health of several monsters into one bar, with a second slider trailing behind. Targets
 * and totals change through direct calls or unit events, and OnAfterFrame redraws from them. The
 * bar that last woke or was given targets holds a shared slot, and the others ignore family
 * events.
 */
#include "battleui/hud/UIBossHp.h"

#include "data/text/ShownNumber.h"
#include "engine/content/Register.h"
#include "engine/text/Format.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Slider.h"
#include "units/UnitEvents.h"
#include "units/monsters/MonsterBase.h"

namespace game {
namespace {

/// A share of the way in a second.
constexpr float kCatchUpSpeed = 12, HP_DOWN_SPEED = 2;
constexpr float kTrailWaitSeconds = 2, kTrailRoundSeconds = 4;

struct BossBarSlot {
    Ref<UIBossHp> bossHp;
};

} // namespace

REGISTER(UIBossHp, slider, slider_Back, txtHp);

Ref<UIBossHp> UIBossHp::BossHp() {
    return State<BossBarSlot>().bossHp;
}

void UIBossHp::OnWake() {
    State<BossBarSlot>().bossHp = this;
    // A family of splitting monsters is followed by the bar that serves the floor.
    UnitEvents& events = UnitEvents::Get();
    events.familyHp.Add(this, [this](int hp) {
        if (BossHp() == this) SetMaxHP(hp);
    });
    events.familyJoined.Add(this, [this](Ref<MonsterBase> mon) {
        if (BossHp() == this) AddTarget(mon);
    });
    events.familyLeft.Add(this, [this](Ref<MonsterBase> mon) {
        if (BossHp() == this) RemoveTarget(mon);
    });
}

void UIBossHp::OnActivated() {
    slider->SetValue(1);
}

void UIBossHp::SetTarget(const std::vector<Ref<MonsterBase>>& listMon) {
    State<BossBarSlot>().bossHp = this;
    m_listMon = listMon;
    m_nStackHp = m_nMaxHp = 0;
    for (const Ref<MonsterBase> mon : listMon) m_nMaxHp += mon ? mon->MaxHp() : 0;
    // Needs the list and totals set above, since GetHP reads them; both bars then start at current
    // health instead of sliding from the previous fight's.
    shownHp = backHp = static_cast<float>(GetHP());
    fBackTarget.reset();
    elapsedHpTime = 0;
}

void UIBossHp::AddTarget(Ref<MonsterBase> mon) {
    m_listMon.push_back(mon);
}

void UIBossHp::RemoveTarget(Ref<MonsterBase> mon) {
    // Only a monster still listed adds to the lost health, so removing it twice counts once.
    if (std::erase(m_listMon, mon) > 0) m_nStackHp += mon->MaxHp();
}

int UIBossHp::GetHP() const {
    int hp = m_nMaxHp - m_nStackHp;
    // Adds each monster's loss as a negative number: with two of 100 and one at 40, 200 - 60 gives
    // 140.
    for (const Ref<MonsterBase> mon : m_listMon) hp += mon ? std::max(mon->Hp(), 0) - mon->MaxHp() : 0;
    return hp;
}

void UIBossHp::OnAfterFrame() {
    if (m_nMaxHp <= 0) return;
    const int hp = std::max(GetHP(), 0);
    // Zero is set directly because easing would only approach it and leave a sliver.
    shownHp = hp == 0 ? 0 : Math::Lerp(shownHp, static_cast<float>(hp), Time::Delta() * kCatchUpSpeed);
    slider->SetValue(shownHp / m_nMaxHp);
    txtHp->SetText(KroString::ShownNumber(hp, "N0"));
    UpdateTrail(hp);
}

void UIBossHp::UpdateTrail(int hp) {
    elapsedHpTime += Time::Delta();
    // The target is fixed once per round, so later damage waits for the next one.
    if (elapsedHpTime >= kTrailWaitSeconds && !fBackTarget) fBackTarget = static_cast<float>(hp);
    // Stays at backHp for two seconds, then reaches the target half a second later, at 2.5.
    const float trail =
        Math::Lerp(backHp, fBackTarget.value_or(backHp), (elapsedHpTime - kTrailWaitSeconds) * HP_DOWN_SPEED);
    slider_Back->SetValue(trail / m_nMaxHp);
    if (elapsedHpTime < kTrailRoundSeconds) return;
    backHp = trail;
    fBackTarget.reset();
    elapsedHpTime = 0;
}

} // namespace game
