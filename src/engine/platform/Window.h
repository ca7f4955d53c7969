#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/math/Area.h"
#include "engine/platform/WindowPlace.h"

struct SDL_Window;
struct SDL_KeyboardEvent;

namespace engine {

/// The game's window, and the drawing context that goes with it. It must outlive the engine that draws into it.
/// F11 and Alt+Enter switch it to fullscreen and back.
class Window {
public:
    struct Look {
        std::string title;
        /// The name that the desktop knows the game by, as its launcher's entry is named.
        std::string appId;
        /// An SVG among the resources, for the title bar and the task bar.
        std::string icon;
        /// Where its place is remembered between starts (`WindowPlace`); nowhere if empty.
        std::filesystem::path placeFile;
    };

    /// Opens where it was last closed, if that is still on a screen; else at 9:16, fitted to the desktop. Throws a
    /// `StartupError` if there is no display or no OpenGL ES 3.
    static std::unique_ptr<Window> Open(const Look& look);
    /// One that nobody sees, which needs neither a display nor a graphics card.
    static std::unique_ptr<Window> Offscreen();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The largest 9:16 area, in whole pixels, in the middle of a window of that size.
    static Area Letterbox(int width, int height);

    /// Gives the screen its size, and passes what the player did to `Input`, a change of focus included. Closing the
    /// window quits the engine. Returns whether anything happened to the window since the last call: input, a resize,
    /// a change of focus.
    bool PumpEvents();
    /// Draws the screen and shows it.
    void Present();

    bool IsFullscreen() const;
    void SetFullscreen(bool fullscreen);

private:
    Window() = default;

    void Create(const std::string& title, const WindowPlace& place, unsigned flags);
    void SetIcon(const std::string& icon);
    /// Notes where the window stands, unless it is fullscreen, maximised or minimised.
    void NotePlace();
    /// Puts the window back where it was, if the window manager's first move of it put it elsewhere.
    void Settle(int x, int y);
    /// Whether the key was one of the window's own.
    bool TakeKey(const SDL_KeyboardEvent& event);
    /// The screen's place among the window's pixels.
    Area ScreenArea() const;
    Vec2 ToScreen(int x, int y) const;

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    std::filesystem::path m_placeFile;
    WindowPlace m_place;
    /// The remembered place, until the window manager has placed the window, and when that stops being awaited, in
    /// the library's milliseconds.
    std::optional<std::pair<WindowPlace, uint64_t>> m_settling;
};

} // namespace engine
