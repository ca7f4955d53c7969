/*
 * Turns requests into JSON calls for the transport and queues each reply's future with its
 * callbacks. `DeliverReplies` takes replies strictly from the front, so a slow one holds back
 * those behind it, and `Deliver` picks the callback. `Login` stores the ticket that `Send`
 * attaches to later calls. Simulated failures go through the same queue as real replies.
 */
#include "services/backend/BackendClient.h"

#include "engine/core/Fault.h"
#include "engine/core/Time.h"
#include "services/backend/Transport.h"
#include "services/backend/Wire.h"

namespace services {

using namespace engine;

namespace {

/// A server that asks for longer is asked again after this.
constexpr int kLongestRetry = 3600;

Json Describe(const BackendClient::Identity& identity) {
    Json body;
    body.Set(wire::Login::kind, std::string(CredentialName(identity.kind)));
    body.Set(wire::Login::secret, identity.secret);
    body.Set(wire::Login::titleId, identity.titleId);
    return body;
}

// Being deferred, the future builds its text only when `Deliver` asks for it, and `IsDue` finds it
// ready at once.
std::future<std::string> Unreachable() {
    return std::async(std::launch::deferred, ErrorReply, BackendError{ErrorCode::ServiceUnavailable, "No network."});
}

// Unlike `Unreachable`, this names a time to wait, which reaches `onError` as `retryAfter`.
std::future<std::string> Busy() {
    const BackendError busy{ErrorCode::ServiceUnavailable, "Too many failed logins from this address.",
                            kLoadRetrySeconds};
    return std::async(std::launch::deferred, ErrorReply, busy);
}

} // namespace

struct BackendClient::Pending {
    int64_t sentInFrame;
    std::future<std::string> reply;
    OnData onData;
    OnError onError;
    /// The backend gets the request, and the game never hears what it did.
    bool lost = false;

    // A deferred future answers `wait_for` with `deferred`, never `ready`, so the test is for
    // anything but `timeout`. Testing for `ready` would leave such a reply at the front for good
    // and block the queue.
    bool IsDue() const {
        return sentInFrame < Time::FrameCount() &&
               reply.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
    }

    void Deliver() {
        if (lost) {
            // The result is dropped, but the call is needed: a deferred request does its work only
            // here.
            reply.get();
            return onError({ErrorCode::ServiceUnavailable, "The reply was lost."});
        }
        // Text that does not parse becomes an empty `Json`, with neither code nor data, and ends
        // as `InvalidReply`.
        const Json json = Json::Parse(reply.get()).value_or(Json());
        const Json* data = json.Find(wire::Reply::data);
        if (const Json* code = json.Find(wire::Reply::code); code && code->Number()) {
            const Json* retryAfter = json.Find(wire::Reply::retryAfter);
            const double seconds = retryAfter && retryAfter->Number() ? *retryAfter->Number() : 0;
            // Clamped while still a double, so that a huge number cannot overflow the int: 7200
            // becomes 3600, and -5 becomes 0.
            onError({static_cast<ErrorCode>(Math::ToInt(*code->Number())), json.Text(wire::Reply::message),
                     Math::ToInt(std::clamp(seconds, 0.0, double{kLongestRetry}))});
        } else if (!data || !onData(*data)) {
            // An `OnData` must return false only if it has not called its own callback, or the
            // caller would hear of both a success and an error.
            onError({ErrorCode::InvalidReply, "The backend's reply makes no sense."});
        }
    }
};

BackendClient::BackendClient(std::unique_ptr<Transport> transport) : m_transport(std::move(transport)) {}

BackendClient::~BackendClient() = default;

void BackendClient::Login(const Identity& identity, bool createAccount, Callback<std::string> onLogin,
                          OnError onError) {
    Json body = Describe(identity);
    body.Set(wire::Login::createAccount, createAccount);
    const auto onData = [this, onLogin](const Json& data) {
        if (data.Text(wire::Login::ticket).empty() || data.Text(wire::Login::playerId).empty()) return false;
        // Stored before `onLogin` runs, so that requests made inside it already carry the new
        // ticket. A reply that lacks the ticket or the player's id leaves the old one in place.
        m_ticket = data.Text(wire::Login::ticket);
        onLogin(data.Text(wire::Login::playerId));
        return true;
    };
    Send(std::string(wire::Login::kName), body, onData, std::move(onError));
}

void BackendClient::Link(const Identity& identity, bool force, Callback<> onLinked, OnError onError) {
    Json body = Describe(identity);
    body.Set(wire::Link::force, force);
    const auto onData = [onLinked](const Json&) {
        onLinked();
        return true;
    };
    Send(std::string(wire::Link::kName), body, onData, std::move(onError));
}

void BackendClient::GetTime(Callback<Date> onTime, OnError onError) {
    const auto onData = [onTime](const Json& data) {
        const std::optional<Date> time = Date::Parse(data.Text(wire::Time::time));
        if (time) onTime(*time);
        return time.has_value();
    };
    Send(std::string(wire::Time::kName), Json::Object(), onData, std::move(onError));
}

// A script that failed still counts as an answered request: it arrives through `onResult` with
// `error` set. `onError` is for a request that failed itself, or a reply with neither a script
// error nor a value.
void BackendClient::Execute(std::string function, Json arguments, Callback<const FunctionResult&> onResult,
                            OnError onError) {
    Json body;
    using wire::RunFunction;
    body.Set(RunFunction::function, function);
    if (!arguments.IsNull()) body.Set(RunFunction::arguments, std::move(arguments));
    body.Set(RunFunction::recordEvent, true);
    const auto onData = [function, onResult](const Json& data) {
        if (const Json* error = data.Find(RunFunction::scriptError)) {
            onResult({function, ScriptError{error->Text(RunFunction::error), error->Text(wire::Reply::message),
                                            error->Text(RunFunction::stackTrace)}});
        } else if (const Json* value = data.Find(RunFunction::value)) {
            onResult({function, std::nullopt, *value});
        } else {
            return false;
        }
        return true;
    };
    Send(std::string(RunFunction::kName), body, onData, std::move(onError));
}

// Dropped requests get neither callback. One whose future is deferred and not yet waited for is
// never carried out at all.
void BackendClient::Logout() {
    m_ticket.clear();
    m_pending.clear();
}

void BackendClient::Send(std::string operation, const Json& body, OnData onData, OnError onError) {
    const bool turnedAway = m_busy && operation == wire::Login::kName;
    // Being unreachable outranks being busy. In both cases the transport is never asked, so the
    // backend sees nothing of the request.
    auto reply = !m_reachable ? Unreachable()
                 : turnedAway ? Busy()
                              : m_transport->Send({std::move(operation), m_ticket, body.Dump()});
    // A request that never got through has no reply to lose, so it keeps its "No network." error.
    m_pending.push_back(std::make_unique<Pending>(Time::FrameCount(), std::move(reply), std::move(onData),
                                                  std::move(onError), m_reachable && m_repliesLost));
}

void BackendClient::DeliverReplies() {
    while (!m_pending.empty() && m_pending.front()->IsDue()) {
        // Taken off the queue before its callbacks run, since these may call `Send` or `Logout`
        // and change the queue. A request sent from a callback bears the current frame's number,
        // so this loop does not deliver it.
        const std::unique_ptr<Pending> due = std::move(m_pending.front());
        m_pending.pop_front();
        Faults::Guard("a reply of the backend", [&] { due->Deliver(); });
    }
}

void BackendClient::WaitForReplies() {
    // Waiting on a deferred future runs it here, in the order of the requests. The callbacks still
    // wait for `DeliverReplies`.
    for (const auto& pending : m_pending) pending->reply.wait();
}

} // namespace services
