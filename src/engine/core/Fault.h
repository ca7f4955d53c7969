#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A mistake in the game's code or content, such as the use of an empty `Ref`. The engine abandons the one hook or task
/// that raised it, reports it and runs on. A fault fails any test.
class Fault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace Faults {

/// Writes the fault to stderr and keeps it for `Take`.
void Report(std::string message);
/// The faults reported since the last call.
std::vector<std::string> Take();
bool Any();

/// Reports the exception being handled as a fault of `where`.
void ReportCurrent(std::string_view where);

/// Runs game code; a fault in it is reported instead of passed on. Returns whether it ran to its end.
template <class Body>
bool Guard(std::string_view where, Body&& body) {
    try {
        body();
        return true;
    } catch (const std::exception&) {
        ReportCurrent(where);
        return false;
    }
}

} // namespace Faults
} // namespace engine
