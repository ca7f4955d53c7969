#pragma once

#include <string>
#include <utility>
#include <vector>

#include "services/web/Job.h"

namespace services {

/// Named text fields, sent in order.
using WebForm = std::vector<std::pair<std::string, std::string>>;

struct WebReply {
    /// 0 if no reply came.
    int status = 0;
    std::string body;
    /// Why no reply came, or why it does not count as a success; otherwise empty. It never quotes the request.
    std::string error;
};

using WebRequest = Job<WebReply>;

/// Requests to "http://" and "https://" addresses. Certificates are verified against the system's authorities.
/// Redirections are followed, but never with the form, and never from a secure address to a plain one.
namespace Web {

using Timeout = std::chrono::milliseconds;

inline constexpr Timeout kDefaultTimeout = std::chrono::seconds(30);
/// In bytes; a longer body is an error.
inline constexpr size_t kLongestBody = 1 << 20;

[[nodiscard]] WebRequest Get(std::string url, Timeout timeout = kDefaultTimeout);
[[nodiscard]] WebRequest Head(std::string url, Timeout timeout = kDefaultTimeout);
[[nodiscard]] WebRequest Post(std::string url, const WebForm& form, Timeout timeout = kDefaultTimeout);

/// Makes a text safe as one value of a link or a form. A space becomes "%20".
std::string EscapeURL(std::string_view text);

} // namespace Web
} // namespace services
