#pragma once

#include "app/Singleton.h"

namespace game {

class UIPopupMessage;

/// Logs in at the older account server, or registers there if no account is stored. The game never asks it to.
class LoginManager final : public SingletonDontDestroyed<LoginManager> {
    COMPONENT(LoginManager, SingletonDontDestroyed<LoginManager>);

public:
    /// Tries every three seconds until it has succeeded.
    void Connect();
    /// Tries no more. A request that is under way may still succeed.
    void StopConnect();
    /// The scene's message box, shown or not.
    Ref<UIPopupMessage> MsgBox();

    /// Set by `WebBase`.
    bool isComplete = false;
    /// While a request is under way. The lobby's start waits for that.
    bool isConnecting = false;

private:
    Task coConnect();

    Task m_connection;
    Ref<UIPopupMessage> m_msgBox;
};

} // namespace game
