/*
 * Owns the engine and what must outlast it: the virtual clock, the data folder, the network and
 * timing switches, and what play has reached. Restart, Keep and Rewind drop the engine and call
 * Start, which builds a new one from those members and runs a first frame. Time passes in
 * RunFrame, one fixed step at a time, or in Skip without a frame. Faults surface after each frame
 * as a failure of the script.
 */
#include "playtest/Driver.h"

#include <chrono>

#include "engine/core/Fault.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/platform/Settings.h"
#include "engine/render/Screen.h"
#include "engine/store/Store.h"
#include "playtest/Arguments.h"
#include "playtest/DeclaredKeys.h"
#include "services/Services.h"
#include "services/backend/BackendClient.h"
#include "title/Boot.h"

namespace playtest {

using namespace engine;

namespace {

/// How often, in frames, proofreading reads the screen while a command runs: a popup that is shown for a moment is
/// still read, at little cost.
constexpr int kProofreadFrames = 15;

} // namespace

Driver::Driver(Options options) : m_options(std::move(options)) {
    const auto start = Date::Parse(m_options.date);
    if (!start) Fail("write --date as 2026-03-05T12:00:00");
    m_clock = std::make_shared<VirtualClock>(*start);
    if (!m_options.proofread.empty()) m_proofreader.emplace();
    if (m_options.dataDir.empty()) {
        m_options.dataDir = std::filesystem::temp_directory_path() / "standfast-playtest-XXXXXX";
        // mkdtemp writes the folder's real name over the X's in the string itself, so dataDir
        // names the new folder afterwards.
        if (!mkdtemp(m_options.dataDir.data())) Fail("no temporary folder could be made");
        m_ownsDataDir = true;
    }
    Start();
}

Driver::~Driver() {
    // The engine goes first, since it works on the folder removed below.
    m_engine.reset();
    std::error_code ignored;
    if (m_ownsDataDir) std::filesystem::remove_all(m_options.dataDir, ignored);
}

void Driver::Start() {
    EngineOptions options;
    options.resourceOverlays.assign(m_options.resources.begin(), m_options.resources.end());
    options.dataDir = m_options.dataDir;
    options.seed = m_options.seed;
    options.settingsFile = m_options.settings;
    options.clock = m_clock;
    options.device.language = m_options.locale;
    // A shared number, so SetSaveFault takes effect in the running engine and in those started
    // later.
    options.saveFault = m_saveFault;
    m_engine.emplace(options);
    game::Reached::Listen([this](game::Reached::Kind kind, std::string_view name) {
        auto& names = m_reached[static_cast<size_t>(kind)];
        if (!names.contains(name)) names.emplace(name);
    });

    if (m_options.resources.empty()) HoldKeysToTheDeclaration();
    Screen::SetSize(m_options.width, m_options.height);
    Store::Open();
    if (!m_options.backend.empty()) Settings::Override("backend.url", m_options.backend);
    // Set again at each start, because the members remember what was chosen before the restart.
    SetNetwork(m_networkUp, m_repliesLost, m_busy);
    TimeSteps(m_timeSteps, m_timeStepsByWall);
    // Added before Boot, so that scenes loaded by it are counted too.
    Scenes::Loaded().Add([this](const std::string&, SceneMode) { m_costs.SceneLoaded(); });
    if (!m_options.proofread.empty()) Proofreader::ChooseLanguage(m_options.proofread);
    game::Boot(m_options.scene);
    RunFrame();
}

void Driver::RunFrame() {
    if (HasQuit()) return;
    // The virtual clock stands still while a request is on its way.
    services::Services::Get().backend->WaitForReplies();
    // The clock and the engine advance by the same step, 1/fps of a second.
    m_clock->Advance(Span::FromSeconds(FrameSeconds()));
    m_costs.Begin();
    m_engine->RunFrame(FrameSeconds());
    m_costs.End(m_engine->StepCosts());
    CheckFaults();
    if (m_proofreader && Time::FrameCount() % kProofreadFrames == 0) Proofread();
}

void Driver::Proofread() {
    if (m_proofreader && !HasQuit()) m_proofreader->Read();
}

void Driver::FinishProofreading() const {
    if (m_proofreader) m_proofreader->Finish();
}

void Driver::TimeSteps(bool on, bool wall) {
    m_timeSteps = on;
    m_timeStepsByWall = wall;
    // A null timer turns the timing of steps off.
    if (!on) return m_engine->TimeSteps(nullptr);
    if (!wall) return m_engine->TimeSteps(FrameCosts::ThreadMilliseconds);
    m_engine->TimeSteps([] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
    });
}

void Driver::RunSeconds(double seconds) {
    // Rounds to whole frames: at 30 fps, 0.5 s is 15 frames and 0.01 s is none.
    for (int frames = Math::RoundToInt(seconds * m_options.fps); frames > 0; --frames) RunFrame();
}

void Driver::RunUntil(const std::function<bool()>& done, double seconds, std::string_view awaited) {
    // The condition is asked before the first frame, so one that already holds costs no frame,
    // even with 0 seconds. Rounding up gives a short wait at least one frame: 0.01 s at 30 fps
    // runs one.
    for (int frames = Math::CeilToInt(seconds * m_options.fps); !done(); --frames) {
        if (frames <= 0) Fail(fmt::format("waited {} s in vain for {}", seconds, awaited));
        RunFrame();
    }
}

void Driver::CheckFaults() {
    if (Faults::Any()) Fail("fault: " + Faults::Take().front());
}

void Driver::Skip(double seconds) {
    // Both clocks have to move together, the virtual one and the engine's real time.
    m_clock->Advance(Span::FromSeconds(seconds));
    Time::SkipReal(seconds);
}

void Driver::SetNetwork(bool up, bool repliesLost, bool busy) {
    m_networkUp = up;
    m_repliesLost = repliesLost;
    m_busy = busy;
    services::Services::Get().backend->SetBusy(busy);
    services::Services::Get().backend->SetReachable(up);
    services::Services::Get().backend->SetRepliesLost(repliesLost);
}

void Driver::Restart(double seconds) {
    Skip(seconds);
    m_engine.reset();
    Start();
}

namespace {

void CopyFolder(const std::filesystem::path& from, const std::filesystem::path& to) {
    // Emptied first, or files that exist only in the target would survive the copy and mix with
    // the restored state.
    std::filesystem::remove_all(to);
    std::filesystem::create_directories(to);
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
}

} // namespace

Driver::Moment Driver::Keep(const std::filesystem::path& folder) {
    // Copying waits until the engine is gone, so nothing writes to the folder meanwhile.
    m_engine.reset();
    CopyFolder(m_options.dataDir, folder);
    // Holds a copy of the clock, taken before Start runs a frame and moves it on.
    Moment moment{folder, *m_clock};
    Start();
    return moment;
}

void Driver::Rewind(const Moment& moment) {
    m_engine.reset();
    CopyFolder(moment.folder, m_options.dataDir);
    *m_clock = moment.clock;
    // The clock was set through the shared pointer, so the new engine starts at the kept time.
    // What play has reached is not rewound.
    Start();
}

} // namespace playtest
