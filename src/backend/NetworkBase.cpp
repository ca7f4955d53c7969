#include "backend/NetworkBase.h"

#include "engine/platform/Settings.h"

namespace game {

const std::string& NetworkBase::BACKEND_TITLE_ID() {
    return Settings::Get("backend.titleId");
}

bool NetworkBase::IsConnect() {
    if (isConnect()) return true;
    // TODO(Request): without isLogin, Request::LoginGuest with no callback; else Request::ServerTime.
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
    // TODO(LoopRequest): LoopRequest::Active(true);
}

} // namespace game
