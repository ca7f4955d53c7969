#pragma once

#include <filesystem>
#include <optional>
#include <span>

#include "engine/core/Fields.h"
#include "engine/math/Area.h"

namespace engine {

/// Where the window stood and how large it was when the game last closed, so that the next start opens it there. It is
/// kept apart from the saves, in a small file of the data folder that a player may delete.
struct WindowPlace {
    /// The inside of the window, without its frame, in the desktop's pixels with y down. It is the window's place
    /// before it went fullscreen, if it did.
    int x = 0, y = 0, width = 0, height = 0;
    bool fullscreen = false;
    FIELDS(x, y, width, height, fullscreen);

    /// As small as a window may be made.
    static constexpr int kLeastWidth = 180, kLeastHeight = 320;

    /// Nothing if the file is missing, damaged or gives a size below the least.
    static std::optional<WindowPlace> Read(const std::filesystem::path& file);
    /// Replaces the file whole. Returns whether that worked.
    bool Write(const std::filesystem::path& file) const;

    /// Whether the player could take hold of it on one of these usable areas of the desktop's screens: that screen
    /// holds the top edge and a good part of its width, and is no smaller than it. A screen that was unplugged, or a
    /// window dragged away, leaves it off all of them.
    bool IsOnScreen(std::span<const Area> screens) const;
};

} // namespace engine
