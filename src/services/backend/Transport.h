#pragma once

#include <future>

#include "services/backend/Protocol.h"

namespace services {

/// Carries calls to a backend, in order, and brings back the text of their replies.
class Transport {
public:
    virtual ~Transport() = default;

    /// Returns at once. A backend that cannot be reached gives a reply too, which says so.
    virtual std::future<std::string> Send(Call call) = 0;
};

} // namespace services
