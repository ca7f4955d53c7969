#pragma once

#include "app/navigation/PanelLobby.h"

namespace engine {
class Toggle;
} // namespace engine

namespace game {

/// The base of the panels on which the player switches between normal and hard mode.
class PanelWithMode : public PanelLobby {
    COMPONENT(PanelWithMode, PanelLobby);

public:
    void EventClickNormal(bool on) { ChooseMode(on, false); }
    void EventClickHard(bool on) { ChooseMode(on, true); }

protected:
    /// After the player has switched. Each mode has its own selected chapter.
    virtual void OnModeChanged() = 0;

    /// Has the toggles and the background show the stored mode.
    void ShowMode(bool isHardAvailable);

private:
    void ChooseMode(bool on, bool hard);

    Ref<Toggle> tgNormal, tgHard;
    Ref<Object> goBackHard;
};

} // namespace game
