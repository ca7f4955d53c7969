/*
 * Fills a `Device` from the environment, the network interfaces and the kernel. Each probe stands
 * alone: where one fails, its field keeps a default or an earlier, coarser value, so detection
 * does not fail as a whole.
 */
#include "engine/platform/Device.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/sysinfo.h>
#include <sys/utsname.h>

#include <fstream>

#include "engine/core/Engine.h"

namespace engine {
namespace {

std::string DetectLanguage() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string_view locale = value;
        // Cuts encoding, modifier and further choices: "zh_TW.UTF-8" gives "zh_TW", "ko:en" gives
        // "ko".
        const std::string_view language = locale.substr(0, locale.find_first_of(".:@"));
        return std::string(language == "C" || language == "POSIX" ? "en" : language);
    }
    return "en";
}

bool HasNetwork() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool found = false;
    // Both flags are masked but only one may be set, so the loopback link, which runs without a
    // network, does not count.
    for (const ifaddrs* link = interfaces; link; link = link->ifa_next)
        found |= (link->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    freeifaddrs(interfaces);
    return found;
}

} // namespace

Device Device::Detect() {
    Device device{.language = DetectLanguage(), .reachable = HasNetwork()};
    if (utsname system{}; uname(&system) == 0) {
        device.operatingSystem = fmt::format("{} {}", system.sysname, system.release);
        device.model = system.machine;
    }
    // Replaces the bare processor architecture where the firmware names a product.
    if (std::string product; std::getline(std::ifstream("/sys/class/dmi/id/product_name"), product))
        device.model = product;
    // `totalram` counts blocks of `mem_unit` bytes: 4194304 of 4096 bytes make 16384 megabytes.
    if (struct sysinfo memory{}; sysinfo(&memory) == 0)
        device.memoryMegabytes = static_cast<int>(uint64_t{memory.totalram} * memory.mem_unit >> 20);
    return device;
}

const Device& Device::Current() {
    return Engine::Current().Options().device;
}

} // namespace engine
