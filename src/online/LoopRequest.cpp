#include "online/LoopRequest.h"

#include "app/navigation/SceneLoadManager.h"
#include "engine/content/Register.h"
#include "online/NetworkBase.h"

namespace game {
namespace {

constexpr float kSecondsBetweenTries = 3;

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

Task LoopRequest::coLoop() {
    while (!NetworkBase::IsConnect()) co_await Wait::Seconds(kSecondsBetweenTries);
}

} // namespace game
