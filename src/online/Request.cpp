/*
 * Sends the game's calls to the backend and hands what comes back to `Reply`. The named functions
 * share one path: `Execute` drops the call while offline, and otherwise gives the client one
 * callback for a reply and one for a refusal, both of which end the loading popup of that
 * function. A refusal goes through `Error`, which may start a new login, and then to the listeners
 * of `Failed`; a script error within a reply reaches the same listeners. `ServerTime` stands
 * outside this path: it calls the client without asking whether the game is online, and its
 * success leads on to `VersionCheck`.
 */
#include "online/Request.h"

#include "account/Account.h"
#include "app/NetworkBase.h"
#include "app/ServiceManager.h"
#include "app/popups/UIPopupLoading.h"
#include "engine/platform/Version.h"
#include "online/LoopRequest.h"
#include "online/PushGifts.h"
#include "online/Reply.h"
#include "services/Services.h"
#include "services/backend/BackendClient.h"
#include "services/backend/Wire.h"

namespace game {
namespace {

using namespace services;

/// What the backend knows this build's platform as.
constexpr const char* kPlatform = "ANDROID";

// A type of its own for the event, by which `State` finds it.
struct Failures {
    Event<std::string_view, int> event;
};

} // namespace

void Request::ServerTime() {
    const auto onTime = [](Date time) {
        Log::Info("The server's time is " + time.ToString());
        // The clock is set before the flag rises, so that code which sees `isGetServerTime` reads
        // the new time.
        ServiceManager::Instance().SetServerTime(time);
        NetworkBase::Get().isGetServerTime = true;
        VersionCheck();
    };
    const auto onError = [](const BackendError& error) {
        // Asking again with the same ticket could never succeed.
        if (error.code == ErrorCode::InvalidTicket) LoopRequest::Disconnect();
        Failed().Fire("ServerTime", FailureCode(error));
    };
    Services::Get().backend->GetTime(onTime, onError);
}

void Request::Execute(const std::string& function, Json arguments, Callback<const FunctionResult&> onResult) {
    if (!NetworkBase::isConnect()) return;
    const auto onReply = [onResult](const FunctionResult& result) {
        UIPopupLoading::OFF(result.functionName);
        onResult(result);
        // A function that ran and broke off comes as a reply, not as a refusal. `onResult` has run
        // by now, so a listener sees what it changed.
        if (result.error) Failed().Fire(result.functionName, static_cast<int>(ErrorCode::InternalError));
    };
    // Captures a copy of the name: `function` is a reference, which may be gone when the answer
    // comes in a later frame.
    const auto onError = [function](const BackendError& error) {
        UIPopupLoading::OFF(function);
        Error(function, error);
        Failed().Fire(function, FailureCode(error));
    };
    Services::Get().backend->Execute(function, std::move(arguments), onReply, onError);
}

void Request::Error(std::string_view functionName, const BackendError& error) {
    Log::Error(fmt::format("{}::{}", functionName, error.Name()));
    Log::Error(fmt::format("{}::{}", functionName, error.message));
    const bool unavailable = error.code == ErrorCode::ServiceUnavailable ||
                             error.code == ErrorCode::DownstreamServiceUnavailable ||
                             error.code == ErrorCode::FunctionServiceUnavailable;
    if (unavailable || error.code == ErrorCode::InvalidTicket) {
        LoopRequest::Disconnect();
        Reconnect();
    }
}

Event<std::string_view, int>& Request::Failed() {
    return State<Failures>().event;
}

int Request::FailureCode(const BackendError& error) {
    // The wait takes precedence over the error's own number: with a `retryAfter` of 5 the caller
    // gets `kServerBusy`, with 0 the number itself.
    return error.retryAfter > 0 ? kServerBusy : error.Number();
}

void Request::VersionCheck() {
    using wire::VersionCheck;
    Execute(std::string(VersionCheck::kName),
            Json::Object({{std::string(VersionCheck::version), ApplicationVersion()},
                          {std::string(VersionCheck::pf), kPlatform}}),
            Reply::VersionCheck);
}

void Request::GetUserAllData() {
    Execute(std::string(wire::GetUserAllData::kName), {}, Reply::ResultData);
}

void Request::GetPushData() {
    using wire::GetPushData;
    Execute(std::string(GetPushData::kName),
            Json().Set(GetPushData::accountID, GameManager::ACCOUNT::BackendPlayerID()), Reply::GetPushData);
}

void Request::ConfirmPushData() {
    std::vector<std::string> held = PushGifts::Held();
    if (held.empty()) return;
    // Copied before `held` moves into the callback below; the other way round, the list would be
    // built from a moved-from vector.
    Json::Array ids(held.begin(), held.end());
    // Keeps the very ids that were sent. A gift that comes to be held before the reply is not
    // among them, and so stays held for the next confirmation.
    const auto onResult = [held = std::move(held)](const FunctionResult& result) {
        Reply::ConfirmPushData(result, held);
    };
    using wire::ConfirmPushData;
    Execute(std::string(ConfirmPushData::kName), Json().Set(ConfirmPushData::listUniqueIndex, std::move(ids)),
            onResult);
}

void Request::GetServerVersion() {
    Execute(std::string(wire::GetServerVersion::kName), Json().Set(wire::VersionCheck::pf, kPlatform),
            Reply::GetServerVersion);
}

} // namespace game
