/*
 * Tells whether the game is online and, if not, requests the next step back: the server's time
 * while the login stands, else a reconnect. Disconnect clears the flags before it starts the loop,
 * whose tries depend on them.
 */
#include "online/NetworkBase.h"

#include "engine/platform/Settings.h"
#include "online/LoopRequest.h"
#include "online/Request.h"

namespace game {

const std::string& NetworkBase::BACKEND_TITLE_ID() {
    return Settings::Get("backend.titleId");
}

bool NetworkBase::IsConnect() {
    if (isConnect()) return true;
    if (Get().isLogin) {
        Request::ServerTime();
    } else {
        Request::Reconnect();
    }
    return false;
}

void NetworkBase::Disconnect() {
    NetworkBase& flags = Get();
    flags.isLogin = false;
    flags.isGetServerTime = false;
    flags.isLoginProcessEnd = false;
    flags.isVerCheck = false;
    flags.isVerSame = false;
    flags.isUserData = false;
    LoopRequest::Active(true);
}

} // namespace game
