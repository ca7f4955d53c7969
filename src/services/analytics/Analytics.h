#pragma once

#include <string>

#include "engine/json/Json.h"

namespace services {

/// Takes named events. It may drop them, and never says so.
class Analytics {
public:
    virtual ~Analytics() = default;

    /// `parameters` is an object of texts and numbers.
    virtual void LogEvent(const std::string& name, const engine::Json& parameters) = 0;
};

} // namespace services
