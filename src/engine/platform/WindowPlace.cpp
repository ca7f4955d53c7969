/*
 * Stores the window's place as JSON and judges it against the desktop's screens. `Write` goes
 * through a draft beside the file and renames it over the old one, while `Read` turns whatever it
 * cannot use into nothing, so a caller treats a first start and a damaged file alike.
 */
#include "engine/platform/WindowPlace.h"

#include <fstream>

#include "engine/json/Serialize.h"

namespace engine {
namespace {

/// Of the window, in pixels: enough of the title bar to drag it by.
constexpr float kGrip = 64;

} // namespace

std::optional<WindowPlace> WindowPlace::Read(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    const std::string text{std::istreambuf_iterator<char>(stream), {}};
    const std::optional<WindowPlace> place = FromJson<WindowPlace>(text);
    if (!place || place->width < kLeastWidth || place->height < kLeastHeight) return std::nullopt;
    return place;
}

bool WindowPlace::Write(const std::filesystem::path& file) const {
    // A draft first, so that a game killed while writing leaves the last place whole.
    std::filesystem::path draft = file;
    draft += ".new";
    {
        std::ofstream stream(draft, std::ios::binary | std::ios::trunc);
        stream << ToJson(*this) << '\n';
        // Flushing brings a failed write to light before the rename, so that a cut-off draft does
        // not replace the last place.
        if (!stream.flush()) return false;
    }
    std::error_code error;
    std::filesystem::rename(draft, file, error);
    if (!error) return true;
    // The error is reused and then ignored, as the write has failed either way.
    std::filesystem::remove(draft, error);
    return false;
}

bool WindowPlace::IsOnScreen(std::span<const Area> screens) const {
    const Area window{static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                      static_cast<float>(height)};
    return std::ranges::any_of(screens, [&](const Area& screen) {
        // On a screen from y 0 to 1080, the top edge may lie from 0 to 1016.
        const bool holdsTop = window.y >= screen.y && window.y <= screen.Max().y - kGrip;
        const Area shared = window.Intersect(screen);
        return holdsTop && shared.width >= std::min(kGrip, window.width) && window.width <= screen.width &&
               window.height <= screen.height;
    });
}

} // namespace engine
