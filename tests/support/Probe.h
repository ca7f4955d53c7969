#pragma once

#include "engine/content/Template.h"
#include "engine/core/Event.h"

namespace engine {

/// Writes each of its hooks, and each call of its action `Note`, into a journal that all probes share.
class Probe : public Component {
    COMPONENT(Probe, Component);

public:
    /// The journal since the last call, joined by spaces.
    static std::string Take();
    static void Write(std::string entry);

    void Note(std::string text) { Write(Name() + ":" + text); }

    /// Whether the hooks of its life are written down; contacts always are.
    bool hooks = false;
    Event<> onWake;

protected:
    void OnWake() override;
    void OnActivated() override { Hook("activated"); }
    void OnStart() override { Hook("start"); }
    void OnFrame() override { Hook("frame"); }
    void OnDeactivated() override { Hook("deactivated"); }
    void OnDestroyed() override { Hook("destroyed"); }
    void OnQuit() override { Hook("quit"); }

private:
    void Hook(const char* name) {
        if (hooks) Note(name);
    }
};

} // namespace engine
