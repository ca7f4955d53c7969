#pragma once

#include "online/SyncManager.h"
#include "support/EngineTest.h"

namespace game {

/// A fixture for the player's records.
class AccountTest : public EngineTest {
protected:
    /// Opens the online gate, and sets the game clock to the test's date. Uploads are noted in `m_uploads`.
    void GoOnline();
    /// Closes the gate, and nothing more.
    void GoOffline();
    /// Lets the frame's writes reach the disk, and starts the game anew, offline, `away` later.
    void SaveAndRestart(Span away = {});

    /// Replaces a shipped table; call it before the first use of any. `columns` names the ones that `rows` give, as in
    /// `WriteTable("Data_Reward", "UniqueIndex,group,itemId", {"1,7,200"})`, and the others are 0.
    void WriteTable(const std::string& name, std::string_view columns, const std::vector<std::string>& rows);

    std::vector<SYNC_TYPE> m_uploads;
};

} // namespace game
