#pragma once

#include "app/popups/UIPopupBase.h"

namespace engine {
class Label;
}

namespace game {

/// Covers the screen while any named wait is held. The waits outlive scenes; the overlay belongs to each.
class UIPopupLoading final : public UIPopupBase {
    COMPONENT(UIPopupLoading, UIPopupBase);

public:
    /// Held from leaving a battle until the next scene has loaded.
    static constexpr std::string_view kSceneLoad = "SCENE_LOAD";

    /// A name that is taken twice must be released twice.
    static void ON(std::string_view load);
    static void OFF(std::string_view load);
    /// Shows the overlay without holding a wait.
    static void Set();

    void SetLoading();
    void StopForce();

private:
    Task coLoading();

    Ref<Label> txtLoading;

    Task m_loading;
};

} // namespace game
