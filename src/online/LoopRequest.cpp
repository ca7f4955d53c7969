#include "online/LoopRequest.h"

#include "engine/content/Register.h"
#include "online/NetworkBase.h"

namespace game {
namespace {

constexpr float kSecondsBetweenTries = 3;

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
