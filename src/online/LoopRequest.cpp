#include "online/LoopRequest.h"

#include "app/NetworkBase.h"
#include "app/navigation/SceneLoadManager.h"
#include "engine/content/Register.h"
#include "online/Request.h"

namespace game {
namespace {

constexpr float kSecondsBetweenTries = 3;

/// True if online, else it starts the one request that is missing.
bool IsConnect() {
    if (NetworkBase::isConnect()) return true;
    if (NetworkBase::Get().isLogin) {
        Request::ServerTime();
    } else {
        Request::Reconnect();
    }
    return false;
}

// The lobby tries to get the connection back; a fight leaves it be.
[[maybe_unused]] const bool kFollowsScenes = [] {
    SceneLoadManager::Switching().Add([](const std::string& scene) {
        if (scene == SceneNames::kLobby) LoopRequest::Active(true);
        if (scene == SceneNames::kBattle) LoopRequest::Active(false);
    });
    return true;
}();

} // namespace

REGISTER(LoopRequest);

void LoopRequest::Active(bool on) {
    if (!on && !IsInstanceExists()) return;
    LoopRequest& loopRequest = Instance();
    loopRequest.m_loop.Stop();
    if (on) loopRequest.m_loop = loopRequest.StartTask(loopRequest.coLoop());
}

void LoopRequest::Disconnect() {
    NetworkBase& flags = NetworkBase::Get();
    flags.isLogin = false;
    flags.isGetServerTime = false;
    flags.isLoginProcessEnd = false;
    flags.isVerCheck = false;
    flags.isVerSame = false;
    flags.isUserData = false;
    Active(true);
}

Task LoopRequest::coLoop() {
    while (!IsConnect()) co_await Wait::Seconds(kSecondsBetweenTries);
}

} // namespace game
