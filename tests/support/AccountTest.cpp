/*
 * Lets a test open and close the online gate, restart the game and replace its tables. GoOnline
 * puts in a backend that accepts whatever is sent, and has SyncManager report each upload's type
 * to the fixture, so a test can check what went up without a server.
 */
#include "support/AccountTest.h"

#include <fstream>

#include "app/NetworkBase.h"
#include "app/ServiceManager.h"
#include "engine/content/Resources.h"
#include "engine/text/Text.h"
#include "services/Services.h"
#include "services/backend/BackendClient.h"
#include "services/backend/Transport.h"

namespace game {
namespace {

/// Acknowledges every upload, although nobody has logged in.
class ObligingBackend final : public services::Transport {
public:
    std::future<std::string> Send(services::Call) override {
        // Deferred, so no thread is started: the reply is made when the caller waits for it.
        return std::async(std::launch::deferred, [] { return std::string(R"({"data":{"value":{"result":"0"}}})"); });
    }
};

} // namespace

void AccountTest::GoOnline() {
    services::Services::Get().backend = std::make_unique<services::BackendClient>(std::make_unique<ObligingBackend>());
    NetworkBase::Get().isLogin = true;
    NetworkBase::Get().isGetServerTime = true;
    ServiceManager::Instance().SetServerTime(m_clock->SystemDate());
    // Cleared first, so that a second GoOnline does not note each upload twice.
    SyncManager::Instance().onUpload.Clear();
    SyncManager::Instance().onUpload.Add([this](SYNC_TYPE type) { m_uploads.push_back(type); });
}

void AccountTest::GoOffline() {
    NetworkBase::Get().isLogin = false;
}

void AccountTest::SaveAndRestart(Span away) {
    RunFrames();
    Skip(away);
    Restart();
}

void AccountTest::WriteTable(const std::string& name, std::string_view columns, const std::vector<std::string>& rows) {
    const std::string path = "CSV/" + name + ".csv";
    std::string header;
    std::getline(std::ifstream(Resources::ShippedFolder() / "resources" / path), header);
    const auto all = Split(header, ',');
    const auto given = Split(columns, ',');

    std::string text = header + "\n";
    for (const std::string& row : rows) {
        const auto cells = Split(row, ',');
        // A failed ASSERT leaves only this method, before the table is written; the caller goes
        // on.
        ASSERT_EQ(cells.size(), given.size()) << row;
        // Cells are placed by the shipped header: with header a,b,c, columns c,a and row 7,1 the
        // line becomes 1,0,7.
        std::vector<std::string_view> line(all.size(), "0");
        for (size_t i = 0; i < given.size(); ++i) {
            const auto column = std::ranges::find(all, given[i]);
            ASSERT_NE(column, all.end()) << name << " has no column " << given[i];
            line[column - all.begin()] = cells[i];
        }
        text += fmt::format("{}\n", fmt::join(line, ","));
    }
    WriteResource(path, text);
}

} // namespace game
