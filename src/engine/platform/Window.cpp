#include "engine/platform/Window.h"

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Drawing.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

constexpr float kAspect = static_cast<float>(Screen::kDesignWidth) / Screen::kDesignHeight;
/// Leaves room for the title bar.
constexpr float kShareOfDesktop = 0.9f;
constexpr int kLeastWidth = 180, kLeastHeight = 320;

/// By place on the keyboard, so that WASD is under the left hand in any layout.
std::optional<Key> KeyAt(SDL_Scancode code) {
    static constexpr std::pair<SDL_Scancode, Key> kKeys[] = {{SDL_SCANCODE_W, Key::Up},
                                                             {SDL_SCANCODE_UP, Key::Up},
                                                             {SDL_SCANCODE_S, Key::Down},
                                                             {SDL_SCANCODE_DOWN, Key::Down},
                                                             {SDL_SCANCODE_A, Key::Left},
                                                             {SDL_SCANCODE_LEFT, Key::Left},
                                                             {SDL_SCANCODE_D, Key::Right},
                                                             {SDL_SCANCODE_RIGHT, Key::Right},
                                                             {SDL_SCANCODE_RETURN, Key::Enter},
                                                             {SDL_SCANCODE_KP_ENTER, Key::Enter},
                                                             {SDL_SCANCODE_BACKSPACE, Key::Backspace}};
    const auto found = std::ranges::find(kKeys, code, &std::pair<SDL_Scancode, Key>::first);
    return found == std::end(kKeys) ? std::nullopt : std::optional(found->second);
}

void PushKey(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = KeyAt(event.keysym.scancode);
    if (!key || (event.repeat && key != Key::Backspace)) return;
    Input::Push(
        {.kind = event.state == SDL_PRESSED ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp, .key = *key});
}

bool ConnectToDisplay() {
    // Left to itself, the library falls back on a driver that shows nothing, and complains of each one it tries.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    return SDL_Init(SDL_INIT_VIDEO) == 0;
}

} // namespace

std::unique_ptr<Window> Window::Open(const std::string& title) {
    std::unique_ptr<Window> window(new Window());
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (!ConnectToDisplay())
        throw StartupError("There is no display to open a window on. Start the game from a desktop.");

    SDL_Rect desktop{0, 0, Screen::kDesignWidth, Screen::kDesignHeight};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const Area fitted = Letterbox(desktop.w, Math::RoundToInt(desktop.h * kShareOfDesktop));
    window->Create(title, Math::RoundToInt(fitted.width), Math::RoundToInt(fitted.height),
                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(window->m_window, kLeastWidth, kLeastHeight);
    SDL_GL_SetSwapInterval(1);
    return window;
}

std::unique_ptr<Window> Window::Offscreen() {
    std::unique_ptr<Window> window(new Window());
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw StartupError(fmt::format("Nothing can be drawn: {}", SDL_GetError()));
    window->Create("", 1, 1, SDL_WINDOW_HIDDEN);
    return window;
}

void Window::Create(const std::string& title, int width, int height, unsigned flags) {
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // The driver stays loaded, and the library running, until the process ends: unloading them loses memory.
    SDL_GL_LoadLibrary(nullptr);
    m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                flags | SDL_WINDOW_OPENGL);
    if (m_window) m_context = SDL_GL_CreateContext(m_window);
    if (!m_context) {
        throw StartupError(fmt::format("OpenGL ES 3.0 is not available ({}). Install libgl1-mesa-dri and libegl-mesa0.",
                                       SDL_GetError()));
    }
}

Window::~Window() {
    if (m_context) SDL_GL_DeleteContext(m_context);
    if (m_window) SDL_DestroyWindow(m_window);
}

Area Window::Letterbox(int width, int height) {
    const Vec2 window{static_cast<float>(width), static_cast<float>(height)};
    const Vec2 size{std::min(window.x, Math::Round(window.y * kAspect)),
                    std::min(window.y, Math::Round(window.x / kAspect))};
    return {std::floor((window.x - size.x) / 2), std::floor((window.y - size.y) / 2), size.x, size.y};
}

Area Window::ScreenArea() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(m_window, &width, &height);
    return Letterbox(width, height);
}

Vec2 Window::ToScreen(int x, int y) const {
    int width = 0, height = 0, pixelsAcross = 0, pixelsDown = 0;
    SDL_GetWindowSize(m_window, &width, &height);
    SDL_GL_GetDrawableSize(m_window, &pixelsAcross, &pixelsDown);
    const float density = static_cast<float>(pixelsAcross) / std::max(width, 1);
    return Vec2{x + 0.5f, height - y - 0.5f} * density - ScreenArea().Min();
}

bool Window::PumpEvents() {
    using Kind = InputEvent::Kind;
    bool happened = false;
    // The library reports the first finger as the mouse too.
    for (SDL_Event event; SDL_PollEvent(&event);) {
        happened = true;
        switch (event.type) {
            case SDL_QUIT: Engine::Current().Quit(); break;
            case SDL_MOUSEMOTION: Input::Push({Kind::PointerMove, ToScreen(event.motion.x, event.motion.y)}); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) break;
                Input::Push({event.button.state == SDL_PRESSED ? Kind::PointerDown : Kind::PointerUp,
                             ToScreen(event.button.x, event.button.y)});
                break;
            case SDL_MOUSEWHEEL:
                Input::Push({Kind::Wheel, ToScreen(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY});
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: PushKey(event.key); break;
            case SDL_TEXTINPUT: Input::Push({.kind = Kind::Text, .text = event.text.text}); break;
            default: break;
        }
    }
    const Area screen = ScreenArea();
    Screen::SetSize(Math::RoundToInt(screen.width), Math::RoundToInt(screen.height));
    return happened;
}

void Window::Present() {
    if (SDL_GetWindowFlags(m_window) & SDL_WINDOW_MINIMIZED) return;
    DrawScreenToWindow(ScreenArea());
    SDL_GL_SwapWindow(m_window);
}

} // namespace engine
