/*
 * Pins both the stored format of CheckedPrefs and its answer to altered data. A value sits under
 * its own key, with a digest under `_encryption_check` and the number of the list key that went
 * into it under `_used_key`. The tests write or damage these entries through Store and read them
 * back through CheckedPrefs.
 */
#include "account/CheckedPrefs.h"

#include "engine/crypto/Digest.h"
#include "engine/store/Store.h"
#include "support/AccountTest.h"

namespace game {
namespace {

using CheckedPrefsTest = AccountTest;

// The secrets are spelled out, because changing them voids every player's save.
TEST_F(CheckedPrefsTest, ReadsTheShippedFormat) {
    const std::array listKeys{"f3KpZ8aJ", "Ue5nC1yG", "b9HrW4tM", "Lx2sD7vQ", "o6EjY0cP"};
    for (int i = 0; i < std::ssize(listKeys); ++i) {
        Store::SetInt("n", -7);
        Store::SetInt("n_used_key", i);
        Store::SetString("n_encryption_check", Md5Hex(fmt::format("int_q7VdR2mXk9TzB4hLw6Ns_{}_-7", listKeys[i])));
        EXPECT_EQ(CheckedPrefs::GetInt("n"), -7);
    }
    CheckedPrefs::SetString("s", "text");
    // SetString picks the list key itself, so the test reads back which one it took.
    EXPECT_EQ(Store::GetString("s_encryption_check"),
              Md5Hex(fmt::format("string_q7VdR2mXk9TzB4hLw6Ns_{}_text", listKeys.at(Store::GetInt("s_used_key")))));
}

TEST_F(CheckedPrefsTest, AnyEditReadsAsAbsent) {
    const std::vector<std::function<void()>> edits{
        [] { Store::SetInt("n", 8); },
        [] { Store::SetInt("n_used_key", 9); },
        [] { Store::SetInt("n_used_key", -1); },
        [] { Store::DeleteKey("n_encryption_check"); },
    };
    for (const auto& edit : edits) {
        // A fresh write in each round undoes the edit before it.
        CheckedPrefs::SetInt("n", 7);
        EXPECT_EQ(CheckedPrefs::GetInt("n", 5), 7);
        edit();
        EXPECT_EQ(CheckedPrefs::GetInt("n", 5), 5);
    }
}

TEST_F(CheckedPrefsTest, AnEmptyTextIsPresentUntilDeleted) {
    CheckedPrefs::SetString("s", "");
    SaveAndRestart();
    EXPECT_EQ(CheckedPrefs::FindString("s"), "");

    CheckedPrefs::SetString("s", "");
    // Setting an equal text must not write again, even with another list key.
    EXPECT_FALSE(Store::HasUnsavedChanges());

    CheckedPrefs::DeleteKey("s");
    EXPECT_EQ(CheckedPrefs::FindString("s"), std::nullopt);
    for (const char* key : {"s", "s_encryption_check", "s_used_key"}) EXPECT_FALSE(Store::HasKey(key)) << key;
}

} // namespace
} // namespace game
