#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "app/Prelude.h"

// Log lines with a colour tag, so that they stand out in a viewer.

namespace game {

namespace DebugColor {
inline void Log(std::string_view txt, std::string_view color) {
    engine::Log::Info("<color=" + std::string(color) + ">" + std::string(txt) + ":</color>");
}

/// Lines for `WebLog` to upload, the oldest first. `Log` adds none.
inline std::deque<std::string>& Queue() {
    struct Waiting {
        std::deque<std::string> lines;
    };
    return State<Waiting>().lines;
}
} // namespace DebugColor

namespace DebugRed {
inline void Log(std::string_view txt) {
    DebugColor::Log(txt, "red");
}
} // namespace DebugRed

namespace DebugBlue {
inline void Log(std::string_view txt) {
    DebugColor::Log(txt, "blue");
}
} // namespace DebugBlue

namespace DebugGreen {
inline void Log(std::string_view txt) {
    DebugColor::Log(txt, "green");
}
} // namespace DebugGreen

namespace DebugYellow {
inline void Log(std::string_view txt) {
    DebugColor::Log(txt, "yellow");
}
} // namespace DebugYellow

} // namespace game
