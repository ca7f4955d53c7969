/*
 * Animates an icon in a task: after a short random delay it grows while drifting to a random spot
 * nearby, rests, then speeds to the target and destroys its object. Create builds the object and
 * calls Set, which adds the picture; StartMove must follow, or the icon stays hidden under its
 * parent.
 */
#include "lobby/quests/UIIconMove.h"

#include "app/audio/Sound.h"
#include "engine/content/Register.h"
#include "engine/render/paint/Sprite.h"
#include "engine/ui/Rect.h"
#include "engine/ui/widgets/Image.h"

namespace game {
namespace {

constexpr float kSide = 72;
constexpr float kLongestDelay = 0.2f, kPhaseSeconds = 0.2f, kRestSeconds = 0.2f;
/// How far it may pop, in design units.
constexpr int kScatter = 150;

float Accelerated(float share) {
    // Starts slowly and still ends exactly at 1: a share of 0.5 gives about 0.35.
    return share * std::sin(share * Math::kPi / 2);
}

} // namespace

REGISTER(UIIconMove);

Ref<UIIconMove> UIIconMove::Create(const std::string& path, Ref<Object> parent) {
    const Ref<UIIconMove> flyer = Object::Create("UIIconMove")->AddComponent<UIIconMove>();
    flyer->Set(path, parent);
    return flyer;
}

void UIIconMove::Set(const std::string& strPath, Ref<Object> parent) {
    const Ref<Image> icon = Owner().AddComponent<Image>();
    icon->SetSprite(Asset<Sprite>(strPath));
    icon->GetRect().SetSize({kSide, kSide});
    if (!parent) return;
    Owner().SetParent(parent, false);
    Owner().SetLocalScale(Vec3::Zero);
}

void UIIconMove::StartMove(Vec2 vTarget) {
    StartTask(coMove(vTarget));
}

Task UIIconMove::coMove(Vec2 vTarget) {
    const Ref<Rect> rect = GetComponent<Rect>();
    // Icons started together get different delays, so they do not all pop at once.
    const float fWaitStart = Random::Range(0.0f, kLongestDelay);
    const Vec2 vStart = rect->AnchoredPosition();
    Vec2 vRan = vStart;
    vRan.x += static_cast<float>(Random::Range(-kScatter, kScatter));
    vRan.y += static_cast<float>(Random::Range(-kScatter, kScatter));
    co_await Wait::Seconds(fWaitStart);

    GameManager::PlayFX("Eff_get_item");
    for (float share = 0; share < 1;) {
        // The cap makes the last pass land exactly on the end point. At 0.05 seconds a frame, the
        // share grows by 0.25 and the phase takes four passes.
        share = std::min(share + Time::Delta() / kPhaseSeconds, 1.0f);
        Owner().SetLocalScale(Vec3::One * Accelerated(share));
        rect->SetAnchoredPosition(Vec2::Lerp(vStart, vRan, share));
        co_await Wait::Frame();
    }
    co_await Wait::Seconds(kRestSeconds);

    GameManager::PlayFX("Eff_get_soul");
    // The pop moved the anchored position, but the target is a screen point, so the flight starts
    // from the icon's present screen centre.
    const Vec2 from = rect->ScreenArea().Center();
    for (float share = 0; share < 1;) {
        share = std::min(share + Time::Delta() / kPhaseSeconds, 1.0f);
        rect->CenterOn(Vec2::Lerp(from, vTarget, Accelerated(share)));
        co_await Wait::Frame();
    }
    Owner().Destroy();
}

} // namespace game
