// Every key that a test of the game writes is either a synced record's or one that the device alone keeps, with its
// reason: a new record cannot go unnoticed by the backup. The engine's own tests write keys of their own, and are left
// out, and so are those of the checked values, whose keys are made up.

#include <gtest/gtest.h>

#include "engine/store/Store.h"
#include "online/SyncedRecords.h"

namespace game {
namespace {

std::set<std::string, std::less<>>& Unknown() {
    static std::set<std::string, std::less<>> keys;
    return keys;
}

bool LeftOut() {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    if (!test) return true;
    const std::string_view file = test->file();
    return file.find("tests/engine/") != std::string_view::npos || file.ends_with("CheckedPrefsTest.cpp");
}

class EveryKeyIsDeclared final : public testing::Environment {
public:
    void TearDown() override {
        for (const std::string& key : Unknown())
            ADD_FAILURE()
                << "The store key " << key
                << " is neither a synced record's (online/SyncedRecords.cpp) nor named as the device's alone.";
    }
};

const bool kRecording = [] {
    engine::Store::Written().Add([](std::string_view key) {
        if (LeftOut() || SyncedKeyOf(key) || DeviceOnlyReason(key) || Unknown().contains(key)) return;
        Unknown().emplace(key);
    });
    testing::AddGlobalTestEnvironment(new EveryKeyIsDeclared);
    return true;
}();

} // namespace
} // namespace game
