#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/time/Date.h"
#include "services/web/Job.h"

/// A client of the Daytime Protocol (RFC 867), for servers that answer as "59277 21-03-04 10:20:30 and so on".
namespace services::Daytime {

struct Timing {
    /// Between connecting and reading.
    std::chrono::milliseconds pause{1000};
    /// For connecting, and again for reading.
    std::chrono::milliseconds timeout{5000};
};

/// Gives nothing after any failure.
using Query = Job<std::optional<engine::Date>>;

/// `address` is "host:port".
[[nodiscard]] Query Ask(std::string address, Timing timing = {});

/// The moment named after the first space.
std::optional<engine::Date> Parse(std::string_view reply);

} // namespace services::Daytime
