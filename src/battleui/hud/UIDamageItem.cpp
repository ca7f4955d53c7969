#include "battleui/hud/UIDamageItem.h"

#include "engine/content/Register.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/text/Format.h"
#include "engine/ui/tween/TweenAlpha.h"
#include "engine/ui/tween/TweenPosition.h"
#include "engine/ui/tween/TweenScale.h"
#include "engine/ui/widgets/Label.h"

namespace game {
namespace {

constexpr std::array arrDir{-4.0f, 0.0f, 4.0f};
constexpr int kHeightScatter = 2;
/// The camera's size at which a text has the size of its template.
constexpr float kUsualView = 75;
constexpr float kLaterLifeTime = 1;
/// Fainter than this, a text no longer hides another.
constexpr float kFaded = 0.35f;
/// What a text's outline adds to its width, in world units at the usual view.
constexpr float kOutlineRoom = 1.2f;
/// How far a world canvas draws one unit of its layout, in world units at the usual view.
constexpr float kWorldPerDesignUnit = 90.0f / Screen::kDesignWidth;

Vec2 InWorld(Vec3 designed) {
    return Vec2{designed.x, designed.y} * kWorldPerDesignUnit;
}

} // namespace

REGISTER(UIDamageItem, tm, lifeTime, DisableUI);

void UIDamageItem::Show(Vec3 pos, int dmg, std::string_view frontMsg) {
    tm->SetText(std::string(frontMsg) + ToText(dmg));
    const auto rise = static_cast<float>(Random::Range(-kHeightScatter, kHeightScatter + 1));
    ShowAt(pos + Vec3{arrDir[dirIndex], rise, 0});
    dirIndex = (dirIndex + 1) % static_cast<int>(arrDir.size());
}

void UIDamageItem::SetNumber(int dmg) {
    tm->SetText(ToText(dmg));
    const auto figures = static_cast<float>(tm->Text().size());
    // Figures are equally wide, so one measurement serves every number this item shows.
    if (m_figure.x <= 0) {
        const std::optional<Vec2> measured = tm->Measure(Math::kInfinity);
        if (measured) m_figure = InWorld({measured->x / figures, measured->y, 0});
    }
    m_extent = {m_figure.x * figures + kOutlineRoom, m_figure.y};
    // Once too: its drift and pop, and how old it is when it has faded, found by stepping along its fade, whatever the
    // ease.
    if (m_fadedAge > 0) return;
    m_drift = tm->GetComponent<TweenPosition>();
    m_pop = tm->GetComponent<TweenScale>();
    m_fadedAge = lifeTime;
    if (const Ref<TweenAlpha> fade = tm->GetComponent<TweenAlpha>(); fade && fade->to < kFaded) {
        constexpr int kSteps = 32;
        for (int step = 0; step <= kSteps; ++step) {
            const float share = static_cast<float>(step) / kSteps;
            if (Math::LerpUnclamped(fade->from, fade->to, Eased(fade->ease, share)) >= kFaded) continue;
            m_fadedAge = std::min(lifeTime, fade->delay + share * fade->duration);
            break;
        }
    }
}

Vec3 UIDamageItem::WorldStep(Vec2 onScreen) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return {onScreen.x, onScreen.y, 0};
    return (camera->Owner().Right() * onScreen.x + camera->Owner().Up() * onScreen.y) *
           (camera->OrthographicSize() / kUsualView);
}

void UIDamageItem::ShowAt(Vec3 pos, Vec2 onScreen) {
    const Ref<Camera> camera = Camera::Main();
    SetPosition(pos + WorldStep(onScreen));
    Owner().SetLocalScale(Vec3::One * (camera ? camera->OrthographicSize() / kUsualView : 1));
    SetActive(true);
    DisableUI(lifeTime);
    m_shownIn = Time::FrameCount();
    m_shownAt = Time::Now();
}

bool UIDamageItem::JustShown() const {
    return m_shownIn == Time::FrameCount();
}

Vec2 UIDamageItem::TextNow() const {
    return InWorld(tm->Owner().LocalPosition());
}

UIDamageItem::Pose UIDamageItem::PoseAt(float age) const {
    const auto share = [age](const Tween& tween) {
        return Eased(tween.ease, tween.duration > 0 ? (age - tween.delay) / tween.duration : 1);
    };
    Pose pose{TextNow(), tm->Owner().LocalScale().x};
    if (m_drift) pose.text = InWorld(Vec3::LerpUnclamped(m_drift->from, m_drift->to, share(*m_drift)));
    if (m_pop) pose.scale = Math::LerpUnclamped(m_pop->from.x, m_pop->to.x, share(*m_pop));
    return pose;
}

float UIDamageItem::Age() const {
    return static_cast<float>(Time::Now() - m_shownAt);
}

bool UIDamageItem::Faded() const {
    return tm->GetColor().a < kFaded;
}

void UIDamageItem::DisableUI(float fTime) {
    StopAllTasks();
    lifeTime = fTime;
    StartTask(coLive());
}

Task UIDamageItem::coLive() {
    co_await Wait::Seconds(lifeTime);
    lifeTime = kLaterLifeTime;
    SetActive(false);
}

} // namespace game
