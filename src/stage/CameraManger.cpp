#include "stage/CameraManger.h"

#include "engine/camera/ImpulseSource.h"
#include "engine/content/Register.h"
#include "engine/core/Scenes.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/Screen.h"
#include "engine/ui/widgets/Stick.h"

namespace game {
namespace {

constexpr std::string_view kSurvivalScene = "9999_Survive";
/// How far up the zone the camera looks before it glides back to the player.
constexpr float kOpeningLead = 100;
constexpr float kPortrait = 0.5625f;
constexpr float kZoneSoftWidth = 0.9f;
/// What a player keeps between its feet and the stick's ring at rest, in design units: room for the ring at its feet,
/// and a little more.
constexpr float kAboveStick = 48;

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
        m_boxSize = camBox->GetComponent<BoxCollider>()->Size().WithY(1);
        m_boxCenter = battleCamera->Forward() * -battleCamera->Distance();
        confiner->SetBox(m_boxCenter, m_boxSize);
        confiner->SetPosition(camBox->Position());
        battleCamera->ForcePosition(spawnPoint + Vec3::Forward * kOpeningLead);
        confiner->SetActive(camBox->ActiveInHierarchy());
    }
    m_settling.Stop();
    m_settling = StartTask(coSettle());
}

std::optional<float> CameraManger::LowestForStick() const {
    const Ref<Stick> stick = Stick::Current();
    const Ref<Object> followed = battleCamera->Target();
    if (!stick || !stick->ActiveInHierarchy() || !followed) return {};
    const Camera& lens = battleCamera->Lens();
    const float pixelsPerUnit = Screen::Size().x / Screen::kDesignWidth;
    const float clearLine = stick->RestArea().Max().y + kAboveStick * pixelsPerUnit;
    // The view is orthographic: a step of the camera moves every point of the floor on the screen alike.
    const Vec3 feet = followed->Position();
    const float shown = lens.WorldToScreen(feet).y;
    const float perStep = lens.WorldToScreen(feet + Vec3::Forward).y - shown;
    if (perStep <= 0) return {};
    return lens.Position().z - (clearLine - shown) / perStep;
}

void CameraManger::OnAfterFrame() {
    if (!confiner->ActiveInHierarchy()) return;
    // The box's far side stays; its near side reaches down as far as the player needs, and back.
    const float boxLow = confiner->Position().z + m_boxCenter.z - m_boxSize.z / 2;
    const float more = std::max(0.0f, boxLow - LowestForStick().value_or(boxLow));
    confiner->SetBox(m_boxCenter - Vec3{0, 0, more / 2}, m_boxSize + Vec3{0, 0, more});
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
