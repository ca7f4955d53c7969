#include "stage/CameraManger.h"

#include "engine/camera/ImpulseSource.h"
#include "engine/content/Register.h"
#include "engine/core/Scenes.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"

namespace game {
namespace {

constexpr std::string_view kSurvivalScene = "9999_Survive";
/// How far up the zone the camera looks before it glides back to the player.
constexpr float kOpeningLead = 100;
constexpr float kPortrait = 0.5625f;
constexpr float kZoneSoftWidth = 0.9f;

struct Current {
    Ref<CameraManger> s_this;
};

} // namespace

REGISTER(CameraManger, battleCamera, confiner, m_impulse);

Ref<CameraManger> CameraManger::Instance() {
    return State<Current>().s_this;
}

Event<>& CameraManger::Settling() {
    static Event<> settling;
    return settling;
}

void CameraManger::OnWake() {
    State<Current>().s_this = this;
    if (Scenes::ActiveName() == kSurvivalScene) battleCamera->SetSoftZoneWidth(0);
}

Ref<ImpulseSource> CameraManger::Impulse() {
    if (!m_impulse) m_impulse = FindComponent<ImpulseSource>();
    return m_impulse;
}

void CameraManger::Shake(float force) {
    if (Instance() && Instance()->Impulse()) Instance()->Impulse()->Shake(force);
}

void CameraManger::EnterZone(Ref<Object> camBox, Vec3 spawnPoint) {
    confiner->SetActive(false);
    if (camBox) {
        const Vec3 size = camBox->GetComponent<BoxCollider>()->Size();
        confiner->SetBox(battleCamera->Forward() * -battleCamera->Distance(), size.WithY(1));
        confiner->SetPosition(camBox->Position());
        battleCamera->ForcePosition(spawnPoint + Vec3::Forward * kOpeningLead);
        confiner->SetActive(camBox->ActiveInHierarchy());
    }
    m_settling.Stop();
    m_settling = StartTask(coSettle());
}

Task CameraManger::coSettle() {
    confiner->SetDamping(1);
    while (confiner->Damping() > 0) {
        Settling().Fire();
        confiner->SetDamping(confiner->Damping() - Time::Delta());
        co_await Wait::Frame();
    }
}

void CameraManger::CloseIn(Ref<Object> hero, float share, float seconds) {
    if (!hero) return;
    m_settling.Stop();
    StartTask(coCloseIn(hero, share, seconds));
}

Task CameraManger::coCloseIn(Ref<Object> hero, float share, float seconds) {
    battleCamera->SetTarget(nullptr);
    confiner->SetActive(false);
    Camera& lens = battleCamera->Lens();
    const float from = lens.OrthographicSize();
    // From the hero to the point looked at, on the ground; it shrinks with the view.
    const Vec3 apart =
        (battleCamera->Position() + battleCamera->Forward() * battleCamera->Distance() - hero->Position()).WithY(0);
    for (float passed = 0; hero; passed += Time::Delta()) {
        const float size = from * Math::Lerp(1.0f, share, Eased(Ease::InOut, passed / seconds));
        lens.SetOrthographicSize(size);
        battleCamera->ForcePosition(hero->Position() + apart * (size / from));
        co_await Wait::Frame();
    }
}

void CameraManger::SetViewSize(float size) {
    Camera& lens = battleCamera->Lens();
    const Area pixels = lens.PixelArea();
    lens.SetOrthographicSize(kPortrait / (pixels.width / pixels.height) * size);
    battleCamera->SetSoftZoneWidth(kZoneSoftWidth);
}

} // namespace game
