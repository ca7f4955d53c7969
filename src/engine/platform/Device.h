#pragma once

#include <string>

namespace engine {

/// Facts about the machine. The defaults describe no real one, and are what tests see.
struct Device {
    /// Such as "en", "ko" or "zh_TW".
    std::string language = "en";
    std::string model = "Virtual device";
    std::string operatingSystem = "Linux";
    int memoryMegabytes = 4096;
    /// Whether there is a network at all.
    bool reachable = true;

    static Device Detect();
    /// The one in the engine's options.
    static const Device& Current();
};

} // namespace engine
