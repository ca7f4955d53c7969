// How long a full inventory takes to open, the frame with its layout and save included. The aim is under 50 ms.

#include <fmt/format.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "account/CDBItem.h"
#include "app/navigation/PanelManager.h"
#include "app/navigation/SceneLoadManager.h"
#include "data/TableManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Lines.h"

namespace {

using namespace game;

constexpr float kFrame = 1.0f / 60;

// Times the panel change together with the one frame after it, so work that the change leaves to
// that frame is counted too.
double MillisecondsToOpen(Engine& engine, PANEL panel) {
    const auto start = std::chrono::steady_clock::now();
    PanelManager::Instance().ChangePanel(panel);
    engine.RunFrame(kFrame);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void Run(const std::filesystem::path& dataDir) {
    EngineOptions options;
    options.dataDir = dataDir;
    Engine engine(options);
    SceneLoadManager::Instance().LoadLobby(PANEL::MAIN);
    // At a sixtieth each, these frames are two seconds of game time, which keeps the lobby's start
    // out of the measurement.
    for (int frame = 0; frame < 120; ++frame) engine.RunFrame(kFrame);
    // One pass over the table may not be enough, so passes repeat. The check inside stops the
    // granting in mid-pass, since this condition is read only between passes. The table must hold
    // at least one row for the equipment tab, or the loop would not end.
    while (!CDBItem::IsFull()) {
        for (const Data_ItemRow& row : TableManager::_DATA_ITEM()) {
            if (CDBItem::IsOnTab(row.m_Type, eTAB::EQUIP) && !CDBItem::IsFull())
                CDBItem::MakeNewItem(row.m_UniqueIndex, 1, 1);
        }
    }
    engine.RunFrame(kFrame);

    const double first = MillisecondsToOpen(engine, PANEL::INVENTORY);
    // Leaves the inventory, so that the second opening is again a change of panel.
    MillisecondsToOpen(engine, PANEL::MAIN);
    engine::Lines::Out(fmt::format("180 items: first opening {:.1f} ms, again {:.1f} ms", first,
                                   MillisecondsToOpen(engine, PANEL::INVENTORY)));
}

} // namespace

int main() {
    const auto dataDir = std::filesystem::temp_directory_path() / fmt::format("standfast-benchmark-{}", getpid());
    Run(dataDir);
    // The engine lived inside `Run`, so it is gone before its directory is.
    std::filesystem::remove_all(dataDir);
}
