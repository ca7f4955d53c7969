/*
 * Keeps a list of named waits and shows an overlay with moving dots until the list is empty. `ON`
 * adds a name and shows the overlay, and `OFF` removes one and closes it after the last. The list
 * lies outside the popup, so waits are kept also where a scene has no overlay.
 */
#include "app/popups/UIPopupLoading.h"

#include "app/popups/PopupManager.h"
#include "data/text/STR.h"
#include "engine/content/Register.h"
#include "engine/ui/widgets/Label.h"

namespace game {
namespace {

constexpr float kDotSeconds = 0.7f;
constexpr size_t kDotSteps = 4;

struct Waits {
    std::vector<std::string> m_listLoad;
};

std::vector<std::string>& Held() {
    return State<Waits>().m_listLoad;
}

} // namespace

REGISTER(UIPopupLoading, txtLoading);

void UIPopupLoading::ON(std::string_view load) {
    Held().emplace_back(load);
    Set();
}

void UIPopupLoading::OFF(std::string_view load) {
    // Erases one entry at most, and ignores a name that is not held.
    if (const auto held = std::ranges::find(Held(), load); held != Held().end()) Held().erase(held);
    // Every upload's reply comes here, and hiding what is hidden would play a click each time.
    const auto popup = PopupManager::Get<UIPopupLoading>();
    if (Held().empty() && popup && popup->IsShow()) popup->StopForce();
}

void UIPopupLoading::Set() {
    if (const auto popup = PopupManager::Get<UIPopupLoading>()) popup->SetLoading();
}

void UIPopupLoading::SetLoading() {
    Show();
    // A further wait joins the running task, so the dots do not start over.
    if (!m_loading.IsRunning()) m_loading = StartTask(coLoading());
}

void UIPopupLoading::StopForce() {
    // Stopped before hiding, or the task would later hide the popup again, with a second click.
    m_loading.Stop();
    Hide();
}

Task UIPopupLoading::coLoading() {
    for (size_t step = 1; !Held().empty(); ++step) {
        // The dots number 1, 2, 3, 0 and then 1 again.
        txtLoading->SetText(STR::To("TXT_LOADING") + std::string(step % kDotSteps, '.'));
        co_await Wait::Seconds(kDotSeconds);
    }
    Hide();
}

} // namespace game
