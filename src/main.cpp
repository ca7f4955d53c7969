/*
 * Turns the command line into options, brings up the engine and what depends on it in a fixed
 * order, and runs the main loop. Failures travel as exceptions to main, which turns them into a
 * message and an exit status.
 */
#include <cstdlib>
#include <random>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Lines.h"
#include "engine/core/Log.h"
#include "engine/platform/ErrorBox.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Version.h"
#include "engine/platform/Window.h"
#include "engine/render/paint/Font.h"
#include "engine/store/Store.h"
#include "services/Services.h"
#include "services/storefront/DesktopStoreFront.h"
#include "title/Boot.h"

namespace {

using namespace engine;

// An empty backend or scene means that the option was not given: the loaded settings then keep
// their backend address, and the game starts on the title.
struct CommandLine {
    EngineOptions options;
    std::string backend;
    std::string scene;
};

// A relative XDG_DATA_HOME is ignored, as the XDG standard asks: "/data" gives "/data/standfast",
// while "data" falls through to the folder under HOME. With neither usable it throws, and main
// shows the message.
std::filesystem::path DefaultDataDir() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return std::filesystem::path(data) / "standfast";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/standfast";
    throw StartupError("There is no home folder to keep the saves in. Name a folder with --data-dir.");
}

// The options are bound to the fields of `given` by reference and filled in during parsing, so
// `given` must live until then. The checks on existing paths also run there, before anything of
// the game starts.
void Declare(CLI::App& app, CommandLine& given) {
    app.set_version_flag("--version", fmt::format("Standfast {}", ApplicationVersion()));
    app.add_option("--data-dir", given.options.dataDir, "Where the saves are; by default $XDG_DATA_HOME/standfast");
    app.add_option("--backend", given.backend, "The address of a standfast-backend; by default the game is its own");
    app.add_option("--settings", given.options.settingsFile, "A file that overlays the deployment settings")
        ->check(CLI::ExistingFile);
    app.add_option("--resources", given.options.resourceOverlays, "A folder whose files take the place of shipped ones")
        ->check(CLI::ExistingDirectory)
        ->group("Development");
    app.add_option("--scene", given.scene, "Start on this scene, not on the title")->group("Development");
}

void Play(CommandLine given) {
    // Settled before the engine is built from the options; the window's placement file goes in the
    // same folder.
    if (given.options.dataDir.empty()) given.options.dataDir = DefaultDataDir();
    given.options.device = Device::Detect();
    given.options.seed = std::random_device()();

    // Declared first, to outlive the engine; opened last, so that a game that cannot start shows none.
    std::unique_ptr<Window> window;
    Engine engine(given.options);
    Settings::Load();
    // Comes after Load, so that the command line has the last word over the loaded address.
    if (!given.backend.empty()) Settings::Override("backend.url", given.backend);
    Fonts::Verify();
    Store::Open();
    services::Services::Get().storeFront = std::make_unique<services::DesktopStoreFront>();
    window = Window::Open({.title = "Standfast",
                           .appId = "org.standfast.Standfast",
                           .icon = "Texture/Ico_UI/Emblem",
                           .placeFile = given.options.dataDir / "window.json"});
    window->PumpEvents();
    Audio::OpenDevice();

    if (const std::string notice = Store::RecoveryNotice(); !notice.empty()) {
        Log::Print(notice);
        ShowNotice(notice);
    }
    game::Boot(given.scene);
    RunMainLoop(engine, *window);
}

} // namespace

int main(int argc, char** argv) {
    CommandLine given;
    CLI::App app("Standfast: move with the mouse, a finger, WASD or the arrows, and let go to fire.");
    Declare(app, given);
    try {
        app.parse(argc, argv);
        Play(given);
    } catch (const CLI::ParseError& error) {
        // CLI11 also throws a ParseError for --help and --version, with exit code 0, so those
        // count as success. ParseError derives from std::exception and has to be caught first, or
        // asking for help would open the error box.
        return Lines::ExitOfParsing(app, error) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        Log::Print(error.what());
        ShowErrorBox(error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
