/*
 * Gives client and server one way to name errors and credentials, write failure replies and
 * compare versions. The comparisons first reduce a version to three numbers, so they accept any
 * text; `IsVersion` is the strict check to make beforehand.
 */
#include "services/backend/Protocol.h"

#include "engine/json/Json.h"
#include "engine/text/Text.h"
#include "services/backend/Wire.h"

namespace services {

using namespace engine;

namespace {

std::array<int, 3> Numbers(std::string_view version) {
    std::array<int, 3> numbers{};
    const std::vector<std::string_view> parts = Split(version, '.');
    for (size_t i = 0; i < std::min(numbers.size(), parts.size()); ++i) numbers[i] = ParseInt(parts[i]).value_or(0);
    return numbers;
}

} // namespace

std::string ErrorName(int code) {
    switch (static_cast<ErrorCode>(code)) {
        case ErrorCode::InvalidParams: return "InvalidParams";
        case ErrorCode::AccountNotFound: return "AccountNotFound";
        case ErrorCode::AccountBanned: return "AccountBanned";
        case ErrorCode::AccountAlreadyLinked: return "AccountAlreadyLinked";
        case ErrorCode::LinkedAccountAlreadyClaimed: return "LinkedAccountAlreadyClaimed";
        case ErrorCode::InvalidPlatformToken: return "InvalidPlatformToken";
        case ErrorCode::ServiceUnavailable: return "ServiceUnavailable";
        case ErrorCode::DownstreamServiceUnavailable: return "DownstreamServiceUnavailable";
        case ErrorCode::FunctionServiceUnavailable: return "FunctionServiceUnavailable";
        case ErrorCode::InvalidTicket: return "InvalidTicket";
        case ErrorCode::RequestTooLarge: return "RequestTooLarge";
        case ErrorCode::InternalError: return "InternalError";
        case ErrorCode::InvalidReply: return "InvalidReply";
    }
    // Reached by numbers outside the enum, so 1500 gives "1500".
    return std::to_string(code);
}

std::string_view CredentialName(Credential kind) {
    constexpr std::array<std::string_view, 3> kNames{"custom", "platform", "gameCentre"};
    // The names stand in the order of the enum's values, so a new `Credential` needs its name at
    // the same place.
    return kNames[static_cast<size_t>(kind)];
}

std::string ErrorReply(const BackendError& error) {
    Json reply;
    reply.Set(wire::Reply::code, error.Number());
    reply.Set(wire::Reply::error, error.Name());
    reply.Set(wire::Reply::message, error.message);
    // Left out when there is no wait; the client reads a missing field as 0.
    if (error.retryAfter > 0) reply.Set(wire::Reply::retryAfter, error.retryAfter);
    return reply.Dump();
}

bool IsNoPartLower(std::string_view version, std::string_view other) {
    // Each part is judged by itself: 1.5.0 fails against 1.4.2, as 0 is below 2, though it is not
    // older.
    return std::ranges::equal(Numbers(version), Numbers(other), std::greater_equal());
}

bool IsOlder(std::string_view version, std::string_view other) {
    // Arrays compare from the first part on, as numbers: 1.9.0 is older than 1.10.0, which a
    // comparison of the texts would deny.
    return Numbers(version) < Numbers(other);
}

bool IsVersion(std::string_view version) {
    const std::vector<std::string_view> parts = Split(version, '.');
    return !version.empty() && parts.size() <= 3 && std::ranges::all_of(parts, [](std::string_view part) {
        // `all_of` holds for an empty part, so "1..0" needs the check before it. `ParseInt` then
        // turns down digits that make too large a number.
        return !part.empty() && std::ranges::all_of(part, [](char c) { return c >= '0' && c <= '9'; }) &&
               ParseInt(part).has_value();
    });
}

} // namespace services
