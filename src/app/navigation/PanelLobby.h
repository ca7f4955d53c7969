#pragma once

#include "app/Prelude.h"

namespace game {

/// A full-screen page of the lobby. `PanelManager` shows one at a time.
class PanelLobby : public Component {
    COMPONENT(PanelLobby, Component);

public:
    /// Sets the object's activity, then runs `OnLocalize` and `OnShow` or `OnHide`. Every switch of panels calls it on
    /// every panel, also on one that is already hidden or has never woken.
    void Show(bool isShow);
    bool IsShow() const { return m_isShow; }

protected:
    virtual void OnShow() {}
    virtual void OnHide() {}
    /// Writes the texts that the layout does not bind to a key.
    virtual void OnLocalize() {}

    bool m_isShow = false;
};

} // namespace game
