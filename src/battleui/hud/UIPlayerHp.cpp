/*
 * Keeps a bar over the main player and refreshes health, ticks, reload and bullets after each
 * frame. While the content is hidden the step is 1, so the bar appears in place instead of gliding
 * in from where it was last seen. Ticks and bullets share one helper, which adds marks when too
 * few exist and hides the surplus for later use.
 */
#include "battleui/hud/UIPlayerHp.h"

#include "data/text/ShownNumber.h"
#include "engine/content/Register.h"
#include "engine/text/Format.h"
#include "engine/ui/UiCodecs.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Slider.h"
#include "units/player/PlayerBase.h"

namespace game {
namespace {

constexpr Vec3 kOverHead{0, 23, 0};
// Each a share of the way in a second.
constexpr float kFollowSpeed = 30, HP_DOWN_SPEED = 2;
constexpr float kLowShare = 0.3f;
constexpr int kUntickedHp = 200, kCoarseTicksFrom = 2200;
/// More would not be told apart.
constexpr int kMostMarks = 19;

/// Shows `count` of the marks, making more under `parent` as needed.
void ShowMarks(std::vector<Ref<Object>>& marks, int count, const Template<>& mark, Ref<Object> parent) {
    while (std::ssize(marks) < std::min(count, kMostMarks)) marks.push_back(mark.Instantiate(parent));
    // A count of zero or less hides them all, which is what a small maximum health gives for the
    // ticks.
    for (int i = 0; i < std::ssize(marks); ++i) marks[i]->SetActive(i < count);
}

} // namespace

REGISTER(UIPlayerHp, content, slider, reload, txtHp, trLine, bullets, tickLine, bulletIcon);

void UIPlayerHp::OnAfterFrame() {
    UpdateHp(content->ActiveSelf() ? Time::Delta() * kFollowSpeed : 1);
}

void UIPlayerHp::UpdateHp(float t) {
    const Ref<PlayerBase> player = PlayerBase::Main();
    content->SetActive(player && player->ActiveInHierarchy() && player->MaxHp() > 0);
    if (!content->ActiveSelf()) return;
    SetPosition(Vec3::Lerp(Position(), player->Position() + kOverHead, t));
    ShowHealth(*player);
    ShowWeapon(*player);
}

void UIPlayerHp::ShowHealth(const PlayerBase& player) {
    // Clamping at 0 keeps real readings apart from the -1 in prevHp, which means that none was
    // taken yet.
    const int hp = std::max(player.Hp(), 0), maxHp = player.MaxHp();
    if (hp != prevHp) {
        // The first reading starts at its own value, so the bar does not glide up from nothing.
        // Later ones start at the previous health: from 100 to 60, the bar shows 80 after a
        // quarter of a second.
        currentValue = static_cast<float>(prevHp < 0 ? hp : prevHp);
        prevHp = hp;
        elapsedHp = 0;
        txtHp->SetText(KroString::ShownNumber(hp, "N0"));
        // Exactly the low share is already red: 300 of 1000 is red, 301 is green.
        slider->SetStyle(Style::Named(hp > maxHp * kLowShare ? "unitBarGreen" : "unitBarRed"));
    }
    elapsedHp += Time::Delta() * HP_DOWN_SPEED;
    // UpdateHp() has hidden the bar and returned if the maximum is not above 0, so this division
    // is sound.
    slider->SetValue(Math::Lerp(currentValue, static_cast<float>(hp), elapsedHp) / maxHp);
    // Whole division: 1000 gives 8 ticks and 2199 gives 19, the most that are drawn. From 2200 on
    // a tick stands for 200, which brings the count back to 10.
    ShowMarks(m_tickLines, (maxHp - kUntickedHp) / (maxHp >= kCoarseTicksFrom ? 200 : 100), tickLine, trLine);
}

void UIPlayerHp::ShowWeapon(const PlayerBase& player) {
    reload->SetRange(0, player.AttackDelay());
    reload->SetValue(player.ReloadElapsedTime());
    ShowMarks(listBullet, player.GetBulletCount(), bulletIcon, bullets);
}

} // namespace game
