/*
 * Shows a floating text for a limited time: Show adds a number and a sideways step, ShowAt places
 * and scales the text, and DisableUI starts the timer that hides it.
 */
#include "ui/battle/hud/UIDamageItem.h"

#include "engine/content/Register.h"
#include "engine/render/Camera.h"
#include "engine/text/Format.h"
#include "engine/ui/widgets/Label.h"

namespace game {
namespace {

constexpr std::array arrDir{-4.0f, 0.0f, 4.0f};
constexpr int kHeightScatter = 2;
/// The camera's size at which a text has the size of its template.
constexpr float kUsualView = 75;
constexpr float kLaterLifeTime = 1;

} // namespace

REGISTER(UIDamageItem, tm, lifeTime, DisableUI);

void UIDamageItem::Show(Vec3 pos, int dmg, std::string_view frontMsg) {
    tm->SetText(std::string(frontMsg) + ToText(dmg));
    const auto rise = static_cast<float>(Random::Range(-kHeightScatter, kHeightScatter + 1));
    ShowAt(pos + Vec3{arrDir[dirIndex], rise, 0});
    // The index belongs to this item, so its own numbers stand at -4, 0, 4 and then -4 again.
    dirIndex = (dirIndex + 1) % static_cast<int>(arrDir.size());
}

void UIDamageItem::ShowAt(Vec3 pos) {
    const Ref<Camera> camera = Camera::Main();
    SetPosition(pos);
    // Grows with the view to keep its size on the screen: a camera size of 150 doubles the scale.
    Owner().SetLocalScale(Vec3::One * (camera ? camera->OrthographicSize() / kUsualView : 1));
    SetActive(true);
    DisableUI(lifeTime);
}

void UIDamageItem::DisableUI(float fTime) {
    // An earlier timer still running would hide the new text too soon.
    StopAllTasks();
    lifeTime = fTime;
    StartTask(coLive());
}

Task UIDamageItem::coLive() {
    co_await Wait::Seconds(lifeTime);
    // ShowAt passes this on, so shows after the first full one last 1 second.
    lifeTime = kLaterLifeTime;
    SetActive(false);
}

} // namespace game
