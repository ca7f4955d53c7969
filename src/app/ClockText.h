#pragma once

#include "engine/text/Format.h"
#include "engine/time/Span.h"

namespace game {

/// "02:30:00". The hours may pass 24; a negative span reads as none.
inline std::string ClockText(engine::Span span) {
    span = std::max(span, engine::Span());
    return engine::Format("{0:D2}:{1:D2}:{2:D2}", static_cast<int>(span.TotalHours()), span.Minutes(), span.Seconds());
}

} // namespace game
