/*
 * Holds the game's list of synced records against two others: the upload functions of the wire,
 * and the keys that docs/saves.md names. The guide is read as text, table by table, and compared
 * both ways, so neither a key missing from the guide nor a stale one in it passes. Both sides
 * write a numbered key with the number 1, which is what lets them match.
 */
#include "online/SyncedRecords.h"

#include <fstream>
#include <regex>

#include "engine/content/Resources.h"
#include "engine/text/Text.h"
#include "services/backend/Wire.h"

namespace game {
namespace {

using namespace services;

/// Every upload of the wire's list is some kind's, and every kind sends its function whole, each field in its form:
/// the declaration would throw otherwise.
TEST(SyncedRecordsTest, EveryUploadIsAKindsAndEachKindSendsItsFunctionWhole) {
    std::vector<std::string_view> declared;
    for (const SyncedKind& kind : SyncedKinds()) declared.push_back(kind.function);
    std::vector<std::string_view> uploads;
    for (const wire::Upload& upload : wire::kUploads) uploads.push_back(upload.function);
    // The order is free but the count is not: two kinds that declare the same function would fail
    // here.
    EXPECT_THAT(declared, testing::UnorderedElementsAreArray(uploads));
}

/// The keys that docs/saves.md names in the "keys" columns of its tables, each placeholder such as `<index>` as a
/// number.
std::vector<std::string> DocumentedKeys() {
    // canonical resolves symbolic links first, so the two steps up start from the real folder; it
    // throws if the folder does not exist.
    const auto docs =
        std::filesystem::canonical(Resources::ShippedFolder() / "test-resources").parent_path().parent_path() / "docs";
    std::ifstream in(docs / "saves.md");
    // A fatal assertion cannot be used in a function that returns a value. Without the file the
    // list stays empty, and the caller's check of its size stops the test.
    EXPECT_TRUE(in) << docs / "saves.md";
    std::vector<std::string> keys;
    // Where the "keys" column stands in the current table; empty outside a table and until its
    // heading is found.
    std::optional<size_t> column;
    for (std::string line; std::getline(in, line);) {
        if (!line.starts_with('|')) {
            column.reset();
            continue;
        }
        const std::vector<std::string_view> cells = Split(line, '|');
        // Rows are searched for the heading until one has it, so a table without a "keys" column
        // adds nothing.
        if (!column) {
            const auto heading =
                std::ranges::find_if(cells, [](std::string_view cell) { return Trim(cell) == "keys"; });
            if (heading != cells.end()) column = heading - cells.begin();
            continue;
        }
        if (*column >= cells.size()) continue;
        // The regex iterators point into this string, so it has to live as long as the loop below.
        const std::string cell(cells[*column]);
        // A cell with `item_<index>` gives item_1; quoted text with a space in it is not taken for
        // a key.
        static const std::regex kQuoted("`([^` ]+)`"), kPlaceholder("<[^>]+>");
        for (auto found = std::sregex_iterator(cell.begin(), cell.end(), kQuoted); found != std::sregex_iterator();
             ++found)
            keys.push_back(std::regex_replace((*found)[1].str(), kPlaceholder, "1"));
    }
    return keys;
}

TEST(SyncedRecordsTest, TheSavesGuideNamesEveryKeyThatTheGameStores) {
    const std::vector<std::string> documented = DocumentedKeys();
    // An empty or badly read guide would let the loop below pass without checking anything.
    ASSERT_GT(documented.size(), 50);
    for (const std::string& key : documented)
        EXPECT_TRUE(SyncedKeyOf(key) || DeviceOnlyReason(key)) << key << " is named in docs/saves.md but never stored";

    const auto isDocumented = [&](std::string_view key) { return std::ranges::count(documented, key) > 0; };
    for (const SyncedKind& kind : SyncedKinds()) {
        for (const SyncedEntry& entry : kind.entries) {
            if (entry.key.empty()) continue;
            // The same 1 that DocumentedKeys puts in place of a placeholder.
            const std::string key = entry.numbered ? std::string(entry.key) + "1" : std::string(entry.key);
            EXPECT_TRUE(isDocumented(key)) << "docs/saves.md does not name " << key << ", a key of " << kind.function;
            for (const std::string_view more : entry.moreNumbered)
                EXPECT_TRUE(isDocumented(std::string(more) + "1")) << "docs/saves.md does not name " << more;
        }
    }
    // These are patterns, not keys, so one documented key that matches is enough.
    for (const DeviceOnlyKey& deviceOnly : DeviceOnlyKeys()) {
        EXPECT_TRUE(std::ranges::any_of(
            documented, [&](const std::string& key) { return MatchesKeyPattern(deviceOnly.pattern, key); }))
            << "docs/saves.md does not name " << deviceOnly.pattern << ", " << deviceOnly.reason;
    }
}

} // namespace
} // namespace game
