#include "online/legacy/NetworkCheck.h"

#include "engine/platform/Settings.h"
#include "online/legacy/LegacySettings.h"
#include "services/web/Web.h"

namespace game::NetworkCheck {
namespace {

constexpr std::chrono::seconds kTimeout(5);
constexpr int kStatusOk = 200;

struct Latest {
    NetworkState state = NetworkState::DisConnect;
};

} // namespace

NetworkState networkState() {
    return State<Latest>().state;
}

Task coConnect(std::function<void(bool)> cb) {
    State<Latest>().state = NetworkState::Conneting;
    bool answered = false;
    if (LegacySettings::Require({LegacySettings::kReachabilityUrl})) {
        const auto request = services::Web::Head(Settings::Get(LegacySettings::kReachabilityUrl), kTimeout);
        while (!request.IsDone()) co_await Wait::Frame();
        answered = request.Result()->status == kStatusOk;
    }
    State<Latest>().state = answered ? NetworkState::Connected : NetworkState::DisConnect;
    if (cb) cb(answered);
}

} // namespace game::NetworkCheck
