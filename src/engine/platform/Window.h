#pragma once

#include <memory>
#include <string>

#include "engine/math/Area.h"

struct SDL_Window;

namespace engine {

/// The game's window, and the drawing context that goes with it. It must outlive the engine that draws into it.
class Window {
public:
    /// Opens at 9:16, fitted to the desktop. Throws a `StartupError` if there is no display or no OpenGL ES 3.
    static std::unique_ptr<Window> Open(const std::string& title);
    /// One that nobody sees, which needs neither a display nor a graphics card.
    static std::unique_ptr<Window> Offscreen();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The largest 9:16 area, in whole pixels, in the middle of a window of that size.
    static Area Letterbox(int width, int height);

    /// Gives the screen its size, and passes what the player did to `Input`. Closing the window quits the engine.
    /// Returns whether anything happened to the window since the last call: input, a resize, a change of focus.
    bool PumpEvents();
    /// Draws the screen and shows it.
    void Present();

private:
    Window() = default;

    void Create(const std::string& title, int width, int height, unsigned flags);
    /// The screen's place among the window's pixels.
    Area ScreenArea() const;
    Vec2 ToScreen(int x, int y) const;

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
};

} // namespace engine
