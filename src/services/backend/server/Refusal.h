#pragma once

#include "engine/json/Json.h"
#include "services/backend/Protocol.h"

namespace services {

/// Thrown while a request is served, to answer it with an error.
struct Refusal : BackendError {
    Refusal(ErrorCode code, std::string message, int retryAfter = 0)
        : BackendError{code, std::move(message), retryAfter} {}
};

/// Parses what a client has sent, in time in proportion to its size, which is bounded.
inline engine::Json ParseUntrusted(std::string_view text) {
    if (text.size() > Call::kMostBytes) throw Refusal(ErrorCode::RequestTooLarge, "The request is too large.");
    std::optional<engine::Json> json = engine::Json::Parse(text);
    if (!json) throw Refusal(ErrorCode::InvalidParams, "JSON was expected.");
    return std::move(*json);
}

/// A member that the request must have: a bool, int64_t, std::string or Json::Array.
template <class T>
const T& Required(const engine::Json& object, std::string_view name) {
    const engine::Json* member = object.Find(name);
    if (!member || !member->Get<T>())
        throw Refusal(ErrorCode::InvalidParams, std::string(name) + " is missing, or of the wrong type.");
    return *member->Get<T>();
}

} // namespace services
