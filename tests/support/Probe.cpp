/*
 * Holds the probes' one journal, to which they append and which a test drains as one line.
 */
#include "support/Probe.h"

#include "engine/content/Register.h"
#include "engine/core/State.h"

namespace engine {
namespace {

struct Journal {
    std::vector<std::string> entries;
};

} // namespace

REGISTER(Probe, hooks, onWake, Note);

std::string Probe::Take() {
    // The exchange leaves the journal empty for the next call.
    return fmt::format("{}", fmt::join(std::exchange(State<Journal>().entries, {}), " "));
}

void Probe::Write(std::string entry) {
    State<Journal>().entries.push_back(std::move(entry));
}

void Probe::OnWake() {
    Hook("wake");
    onWake.Fire();
}

} // namespace engine
