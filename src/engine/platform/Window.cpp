/*
 * Opens an SDL window with an OpenGL ES 3.0 context, on the desktop or offscreen, and links it to
 * the engine's input and screen. `PumpEvents` turns the library's events into input and sets the
 * screen's size, then `Present` draws into the same letterboxed area. The window's place is noted
 * only while it is neither fullscreen, maximized nor minimized; the destructor writes it to a
 * file, from which the next `Open` restores it. Places are in window units and drawing is in
 * pixels, which differ on dense displays.
 */
#include "engine/platform/Window.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Drawing.h"
#include "engine/render/Screen.h"
#include "engine/render/paint/Svg.h"

namespace engine {
namespace {

constexpr float kAspect = static_cast<float>(Screen::kDesignWidth) / Screen::kDesignHeight;
/// Leaves room for the title bar.
constexpr float kShareOfDesktop = 0.9f;
/// In pixels: a task bar shows it smaller, and a picture this large stays sharp at any size it does.
constexpr int kIconSize = 256;
// This is two bits, the plain fullscreen bit and one for the desktop's own resolution, so a test
// for it must compare the whole mask.
constexpr unsigned kFullscreen = SDL_WINDOW_FULLSCREEN_DESKTOP;
/// How long after opening a move is taken for the window manager's, not the player's.
constexpr uint64_t kSettlingMilliseconds = 2000;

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
                                                             {SDL_SCANCODE_BACKSPACE, Key::Backspace},
                                                             {SDL_SCANCODE_ESCAPE, Key::Escape},
                                                             {SDL_SCANCODE_SPACE, Key::Space}};
    const auto found = std::ranges::find(kKeys, code, &std::pair<SDL_Scancode, Key>::first);
    return found == std::end(kKeys) ? std::nullopt : std::optional(found->second);
}

void PushKey(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = KeyAt(event.keysym.scancode);
    // Held keys repeat for deleting text only; any other key gives one press until it is let go.
    if (!key || (event.repeat && key != Key::Backspace)) return;
    Input::Push(
        {.kind = event.state == SDL_PRESSED ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp, .key = *key});
}

// Whatever the user has set in the environment wins: the hint is set only if absent, and the class
// names are set without overwriting.
bool ConnectToDisplay(const std::string& appId) {
    // Left to itself, the library falls back on a driver that shows nothing, and complains of each one it tries.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    // So that the task bar files the window under the launcher's entry of the same name. The library reads these.
    for (const char* variable : {"SDL_VIDEO_X11_WMCLASS", "SDL_VIDEO_WAYLAND_WMCLASS"})
        setenv(variable, appId.c_str(), 0);
    // Must come last, since the driver and the class names are picked up while the library starts.
    return SDL_Init(SDL_INIT_VIDEO) == 0;
}

// A display that does not tell its bounds is left out, and an error in counting gives an empty
// list, which `DefaultPlace` allows for.
std::vector<Area> UsableScreens() {
    std::vector<Area> screens;
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
        if (SDL_Rect bounds; SDL_GetDisplayUsableBounds(display, &bounds) == 0)
            screens.push_back(Area{static_cast<float>(bounds.x), static_cast<float>(bounds.y),
                                   static_cast<float>(bounds.w), static_cast<float>(bounds.h)});
    }
    return screens;
}

/// At 9:16, as tall as the first screen allows, in its middle.
WindowPlace DefaultPlace(std::span<const Area> screens) {
    const Area desktop = screens.empty() ? Area{0, 0, Screen::kDesignWidth, Screen::kDesignHeight} : screens[0];
    // A usable area of 1920 by 1080 leaves a height of 972, which gives a window of 547 by 972.
    // Only the size is used; the library does the centring.
    const Area fitted =
        Window::Letterbox(Math::RoundToInt(desktop.width), Math::RoundToInt(desktop.height * kShareOfDesktop));
    return {.x = SDL_WINDOWPOS_CENTERED,
            .y = SDL_WINDOWPOS_CENTERED,
            .width = Math::RoundToInt(fitted.width),
            .height = Math::RoundToInt(fitted.height)};
}

} // namespace

// The window is owned before anything can throw, so a failed start is cleaned up by the
// destructor. The place file is set only after `Create`, so such a start does not overwrite the
// saved place.
std::unique_ptr<Window> Window::Open(const Look& look) {
    std::unique_ptr<Window> window(new Window());
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (!ConnectToDisplay(look.appId))
        throw StartupError("There is no display to open a window on. Start the game from a desktop.");

    const std::vector<Area> screens = UsableScreens();
    std::optional<WindowPlace> saved;
    if (!look.placeFile.empty()) saved = WindowPlace::Read(look.placeFile);
    // A place from a screen that is gone is dropped whole, its fullscreen flag too, and the
    // default is used.
    if (saved && !saved->IsOnScreen(screens)) saved.reset();
    const WindowPlace place = saved ? *saved : DefaultPlace(screens);
    window->Create(look.title, place, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (saved) window->m_settling = {*saved, SDL_GetTicks64() + kSettlingMilliseconds};
    window->m_placeFile = look.placeFile;
    SDL_SetWindowMinimumSize(window->m_window, WindowPlace::kLeastWidth, WindowPlace::kLeastHeight);
    window->SetIcon(look.icon);
    // Comes before fullscreen, so that there is a windowed place to go back to and to save.
    window->NotePlace();
    if (saved && saved->fullscreen) window->SetFullscreen(true);
    // Acts on the current context, so it has to follow `Create`. Swaps then wait for the display's
    // refresh, where the driver agrees.
    SDL_GL_SetSwapInterval(1);
    return window;
}

// For drawing without a desktop: the hidden window of one pixel is there to carry the context. It
// has no place file, so closing it saves nothing.
std::unique_ptr<Window> Window::Offscreen() {
    std::unique_ptr<Window> window(new Window());
    // Otherwise the library would turn SIGINT and SIGTERM into a quit event, which has no effect
    // until somebody pumps events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // At this priority the hint beats a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw StartupError(fmt::format("Nothing can be drawn: {}", SDL_GetError()));
    window->Create("", {.x = SDL_WINDOWPOS_CENTERED, .y = SDL_WINDOWPOS_CENTERED, .width = 1, .height = 1},
                   SDL_WINDOW_HIDDEN);
    return window;
}

// The attributes are read when the window and its context are made, so they must all be set before
// that.
void Window::Create(const std::string& title, const WindowPlace& place, unsigned flags) {
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // The driver stays loaded, and the library running, until the process ends: unloading them loses memory.
    SDL_GL_LoadLibrary(nullptr);
    m_window = SDL_CreateWindow(title.c_str(), place.x, place.y, place.width, place.height, flags | SDL_WINDOW_OPENGL);
    if (m_window) m_context = SDL_GL_CreateContext(m_window);
    // Without a window no context is tried, so this one test covers both failures.
    if (!m_context) {
        throw StartupError(fmt::format("OpenGL ES 3.0 is not available ({}). Install libgl1-mesa-dri and libegl-mesa0.",
                                       SDL_GetError()));
    }
}

// The place is written first, because `IsFullscreen` has to ask the living window. What is saved
// is the windowed place with the fullscreen flag beside it, so a game closed in fullscreen still
// knows its window's size.
Window::~Window() {
    if (m_window && !m_placeFile.empty()) {
        m_place.fullscreen = IsFullscreen();
        m_place.Write(m_placeFile);
    }
    if (m_context) SDL_GL_DeleteContext(m_context);
    if (m_window) SDL_DestroyWindow(m_window);
}

// Without the file, or with a picture that cannot be read, the window keeps the desktop's default
// icon.
void Window::SetIcon(const std::string& icon) {
    const std::optional<ResourceFile> file = Resources::Find(icon, ".svg");
    if (!file) return;
    const std::string svg = FlattenSvg(*file);
    // The stream reads from `svg` without copying it, so the text must live until the stream is
    // closed.
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* picture = IMG_LoadSizedSVG_RW(stream, kIconSize, kIconSize);
    SDL_RWclose(stream);
    if (!picture) return;
    SDL_SetWindowIcon(m_window, picture);
    // The library has made its own copy of the picture by now.
    SDL_FreeSurface(picture);
}

bool Window::IsFullscreen() const {
    return (SDL_GetWindowFlags(m_window) & kFullscreen) == kFullscreen;
}

// Going in, the place is noted while the window still has it. Coming out, `NotePlace` changes
// nothing, so `m_place` is still the one from before fullscreen, and `Settle` can bring the window
// back there.
void Window::SetFullscreen(bool fullscreen) {
    if (fullscreen == IsFullscreen()) return;
    NotePlace();
    // Some window managers bring a window back from fullscreen a frame's width away.
    if (!fullscreen) m_settling = {m_place, SDL_GetTicks64() + kSettlingMilliseconds};
    SDL_SetWindowFullscreen(m_window, fullscreen ? kFullscreen : 0);
}

void Window::NotePlace() {
    if (SDL_GetWindowFlags(m_window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) return;
    SDL_GetWindowPosition(m_window, &m_place.x, &m_place.y);
    SDL_GetWindowSize(m_window, &m_place.width, &m_place.height);
}

// Corrects at most one move. With a saved place of (300, 200), a first report of (300, 237) within
// the time limit asks for (300, 200) again. The wish is cleared even if the report is late or
// already right, so the move that the correction causes is not answered in turn, and later moves
// by the player stand. In fullscreen it is kept for afterwards.
void Window::Settle(int x, int y) {
    if (!m_settling || IsFullscreen()) return;
    const auto [place, until] = *std::exchange(m_settling, std::nullopt);
    // A window is created at the place of its inside, but its place is told, and kept, as that of its frame.
    if (SDL_GetTicks64() < until && (x != place.x || y != place.y)) SDL_SetWindowPosition(m_window, place.x, place.y);
}

// Takes F11 and Alt+Enter from the game. Repeats and releases are taken too but do not toggle, or
// a held key would flicker between the modes.
bool Window::TakeKey(const SDL_KeyboardEvent& event) {
    const SDL_Scancode code = event.keysym.scancode;
    const bool altEnter =
        (code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER) && (event.keysym.mod & KMOD_ALT);
    if (code != SDL_SCANCODE_F11 && !altEnter) return false;
    if (event.state == SDL_PRESSED && !event.repeat) SetFullscreen(!IsFullscreen());
    return true;
}

// The largest area of the design's shape that fits, in the middle. 1600 by 1600 gives 900 by 1600
// at x 350, with bars at the sides; 720 by 1600 gives 720 by 1280 at y 160, with bars above and
// below. Rounding down keeps the corner on a whole pixel when the rest is odd.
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

// From window units, counted down from the top, to pixels of the letterboxed area, counted up from
// the bottom. The halves aim at the middle of a unit. In a window of 450 by 800 with 900 by 1600
// pixels, (0, 0) becomes (1, 1599). A point on the bars is not clamped, so it lies outside the
// screen's size.
Vec2 Window::ToScreen(int x, int y) const {
    int width = 0, height = 0, pixelsAcross = 0, pixelsDown = 0;
    SDL_GetWindowSize(m_window, &width, &height);
    SDL_GL_GetDrawableSize(m_window, &pixelsAcross, &pixelsDown);
    const float density = static_cast<float>(pixelsAcross) / std::max(width, 1);
    return Vec2{x + 0.5f, height - y - 0.5f} * density - ScreenArea().Min();
}

// Returns whether any event came, even one that is ignored here; the main loop takes that as a
// touch and draws at the full rate.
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
            case SDL_KEYUP:
                // The window's own shortcuts go first, and only what they leave reaches the game.
                if (!TakeKey(event.key)) PushKey(event.key);
                break;
            // Typed text comes apart from key presses, so one press of W can arrive both as
            // `Key::Up` and as a letter.
            case SDL_TEXTINPUT: Input::Push({.kind = Kind::Text, .text = event.text.text}); break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::Push({.kind = Kind::FocusLost});
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Input::Push({.kind = Kind::FocusGained});
                if (event.window.event == SDL_WINDOWEVENT_MOVED) Settle(event.window.data1, event.window.data2);
                if (event.window.event == SDL_WINDOWEVENT_MOVED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    NotePlace();
                break;
            default: break;
        }
    }
    // Set after the events, so that a resize among them already holds for the frame that follows.
    const Area screen = ScreenArea();
    Screen::SetSize(Math::RoundToInt(screen.width), Math::RoundToInt(screen.height));
    return happened;
}

void Window::Present() {
    // Nobody can see a minimized window, so both the drawing and the swap are spared.
    if (SDL_GetWindowFlags(m_window) & SDL_WINDOW_MINIMIZED) return;
    DrawScreenToWindow(ScreenArea());
    SDL_GL_SwapWindow(m_window);
}

} // namespace engine
