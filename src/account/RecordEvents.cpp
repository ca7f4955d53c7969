#include "account/RecordEvents.h"

namespace game::RecordEvents {

// Heard by listeners added before main: nothing here belongs to an engine.

Event<SYNC_TYPE, int>& Changed() {
    static Event<SYNC_TYPE, int> changed;
    return changed;
}

Event<>& Forgotten() {
    static Event<> forgotten;
    return forgotten;
}

Event<std::string_view, std::string_view, const std::string&>& Counted() {
    static Event<std::string_view, std::string_view, const std::string&> counted;
    return counted;
}

} // namespace game::RecordEvents
