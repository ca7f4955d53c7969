#pragma once

#include <string>
#include <string_view>

// What the backend's client and its server agree on. docs/backend.md lists the operations.

namespace services {

enum class ErrorCode {
    InvalidParams = 1000,
    AccountNotFound = 1001,
    AccountBanned = 1002,
    AccountAlreadyLinked = 1011,
    LinkedAccountAlreadyClaimed = 1012,
    InvalidPlatformToken = 1026,
    ServiceUnavailable = 1123,
    DownstreamServiceUnavailable = 1127,
    FunctionServiceUnavailable = 1450,
    /// Missing, unknown or expired.
    InvalidTicket = 2001,
    RequestTooLarge = 2002,
    InternalError = 2003,
    /// The reply was not what the request called for.
    InvalidReply = 2004,
};

/// The name of an `ErrorCode`, or the digits of any other number.
std::string ErrorName(int code);

/// The seconds that a refusal for load asks a client to wait, where nothing better is known: connections come free
/// within seconds.
inline constexpr int kLoadRetrySeconds = 5;

struct BackendError {
    ErrorCode code;
    std::string message;
    /// Set when the server turned the request away for its load: the seconds until it may take it.
    int retryAfter = 0;

    int Number() const { return static_cast<int>(code); }
    std::string Name() const { return ErrorName(Number()); }
};

/// What a player proves who they are with.
enum class Credential {
    /// An identifier that the game made up.
    Custom,
    /// A server code of the platform's sign-in.
    Platform,
    GameCentre
};

std::string_view CredentialName(Credential kind);

/// One request, on its way to the server.
struct Call {
    static constexpr size_t kMostBytes = size_t{1024} * 1024;

    std::string operation;
    /// Empty before a login.
    std::string ticket;
    /// A JSON object.
    std::string body;
};

/// The text of a reply that reports a failure.
std::string ErrorReply(const BackendError& error);

/// Whether none of the first three dot-separated numbers of `version` is below that of `other`.
bool IsNoPartLower(std::string_view version, std::string_view other);
/// Whether `version` came out before `other`.
bool IsOlder(std::string_view version, std::string_view other);
/// Whether `version` is one to three whole numbers, with dots between them ("1.4.0"): those that `IsOlder` compares.
/// In any other text a part that is no number counts as 0, so that a typing error would let every game through.
bool IsVersion(std::string_view version);

} // namespace services
