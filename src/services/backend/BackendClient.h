#pragma once

#include <deque>
#include <memory>
#include <optional>

#include "engine/core/Callback.h"
#include "engine/json/Json.h"
#include "engine/time/Date.h"
#include "services/backend/Protocol.h"

namespace services {

class Transport;

/// Why a cloud function did not run to its end.
struct ScriptError {
    std::string error, message, stackTrace;
};

struct FunctionResult {
    std::string functionName;
    std::optional<ScriptError> error;
    /// What the function returned.
    engine::Json value;
};

/// The game's end of the backend. Every request returns at once, and exactly one of its two callbacks is called in a
/// later frame, in the order of the requests.
class BackendClient {
public:
    using OnError = engine::Callback<const BackendError&>;

    struct Identity {
        Credential kind;
        std::string secret;
        /// Which game's account is meant.
        std::string titleId;
    };

    explicit BackendClient(std::unique_ptr<Transport> transport);
    ~BackendClient();

    /// Gives the player's id. The requests below then act on that player.
    void Login(const Identity& identity, bool createAccount, engine::Callback<std::string> onLogin, OnError onError);
    /// Lets the player log in with this identity too. With `force` it is taken from whoever has it.
    void Link(const Identity& identity, bool force, engine::Callback<> onLinked, OnError onError);
    void GetTime(engine::Callback<engine::Date> onTime, OnError onError);
    /// Runs a cloud function, and has the backend note the call. `arguments` is an object, or null for none.
    void Execute(std::string function, engine::Json arguments, engine::Callback<const FunctionResult&> onResult,
                 OnError onError);
    /// Forgets the player, and the replies that are still to come.
    void Logout();

    /// Once a frame.
    void DeliverReplies();
    /// Blocks until every reply is in, for a driver whose clock must not run on meanwhile.
    void WaitForReplies();
    /// For tests: while false, no request gets through.
    void SetReachable(bool reachable) { m_reachable = reachable; }
    /// For tests: while true, requests reach the backend and their replies are lost on the way back.
    void SetRepliesLost(bool lost) { m_repliesLost = lost; }
    /// For tests: while true, logins are turned away as a backend does that is too busy to take them.
    void SetBusy(bool busy) { m_busy = busy; }

private:
    struct Pending;
    /// Returns false if the data is not what it should be.
    using OnData = std::function<bool(const engine::Json&)>;

    void Send(std::string operation, const engine::Json& body, OnData onData, OnError onError);

    std::unique_ptr<Transport> m_transport;
    std::deque<std::unique_ptr<Pending>> m_pending;
    std::string m_ticket;
    bool m_reachable = true;
    bool m_repliesLost = false;
    bool m_busy = false;
};

} // namespace services
