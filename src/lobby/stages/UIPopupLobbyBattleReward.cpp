/*
 * Sends each coin image along its own random curve to a shared target, then hides the popup.
 * Activation works out the curves and starts one task per coin, plus a separate timer for closing.
 * The timer doesn't wait for the coins.
 */
#include "lobby/stages/UIPopupLobbyBattleReward.h"

#include "app/audio/Sound.h"
#include "battle/BattleManager.h"
#include "engine/content/Register.h"
#include "engine/ui/widgets/Image.h"

namespace game {
namespace {

constexpr float kBurstRadius = 200, kStartScale = 3, kFadeSeconds = 0.5f;

} // namespace

REGISTER(UIPopupLobbyBattleReward, itemList, targetPosition, speedCurve, speed, hideTime);

// A cubic Bezier curve: it starts at `p0`, ends at `p3`, and is only pulled towards the two points
// between. Halfway, the weights are 1/8, 3/8, 3/8 and 1/8.
Vec2 UIPopupLobbyBattleReward::BezierData::GetPointAtTime(float t) const {
    const float s = 1 - t;
    return p0 * (s * s * s) + p1 * (3 * s * s * t) + p2 * (3 * s * t * t) + p3 * (t * t * t);
}

void UIPopupLobbyBattleReward::OnActivated() {
    RunRecord::CheckTime(false);
    // Coins move in the space of `itemList`, so the target is converted to it: a target at (300,
    // 500) and a list at (0, 100) give (300, 400).
    const Vec3 target = targetPosition->LocalPosition() - itemList->LocalPosition();
    for (const Ref<Image> coin : itemList->GetComponentsInChildren<Image>()) {
        // It first falls away, mostly to one side, and is then drawn to the target.
        const Vec3 burst = Random::InsideUnitSphere() * kBurstRadius;
        const Vec2 start{burst.x, burst.y};
        // The vertical part is always negative, so every coin drops at first.
        const Vec2 away = Vec2{Random::Range(-5.0f, 5.0f), Random::Range(-1.0f, -0.5f)}.Normalized();
        const Vec2 turn = start + away * Random::Range(kBurstRadius / 2, kBurstRadius);
        StartTask(coFly(
            coin, {start, Vec2::Lerp(start, turn, 0.3f) + Vec2{0, away.y * kBurstRadius}, turn, {target.x, target.y}}));
    }
    StartTask(coClose());
}

// The path is taken by value because the task outlives the call that built it.
Task UIPopupLobbyBattleReward::coFly(Ref<Image> coin, BezierData path) {
    coin->SetAlpha(1);
    for (float elapsed = 0; elapsed < 1;) {
        // `elapsed` is the share of the flight done, not seconds: a `speed` of 2 halves the
        // flight.
        elapsed += Time::Delta() * speed;
        const Vec2 point = path.GetPointAtTime(speedCurve.Evaluate(elapsed));
        coin->Owner().SetLocalPosition({point.x, point.y, 0});
        coin->Owner().SetLocalScale(Vec3::One * Math::Lerp(kStartScale, 1, elapsed));
        co_await Wait::Frame();
    }
    GameManager::PlayFX("Eff_get_gold");
    // The fade runs on unscaled time, so it takes about half a second at any game speed. Stopping
    // at 0 ends the loop.
    while (coin->Alpha() > 0) {
        coin->SetAlpha(std::max(coin->Alpha() - Time::UnscaledDelta() / kFadeSeconds, 0.0f));
        co_await Wait::Frame();
    }
}

// `hideTime` has to cover flight and fade: by default about 1 + 0.5 seconds, within 2.
Task UIPopupLobbyBattleReward::coClose() {
    co_await Wait::Seconds(hideTime);
    Hide();
}

} // namespace game
