/*
 * Stores each value under three keys: the value, its digest and the index of the list key used in
 * the digest. A setter seals the new value first and then writes it. A reader takes the stored
 * value, computes the digest again with the stored index and returns nothing, or the default, if
 * the two differ.
 */
#include "account/CheckedPrefs.h"

#include "app/Prelude.h"
#include "engine/crypto/Digest.h"
#include "engine/platform/Settings.h"
#include "engine/store/Store.h"
#include "engine/text/Text.h"

namespace game::CheckedPrefs {
namespace {

// The word is part of the digest, so a number 5 does not pass as the text "5".
constexpr std::string_view kIntWord = "int", kStringWord = "string";

struct Secrets {
    Secrets() {
        // Stored indexes refer to positions in this list, so reordering it makes values sealed
        // before read as absent.
        for (const std::string_view key : Split(Settings::Get("save.keyList"), ' ')) keyList.emplace_back(key);
    }

    std::string privateKey = Settings::Get("save.privateKey");
    std::vector<std::string> keyList;
    /// A stream of its own, so that saving does not change what the game draws next.
    RandomSource picker;
};

std::string CheckEntry(std::string_view key) {
    return fmt::format("{}{}", key, kDigestSuffix);
}

std::string IndexEntry(std::string_view key) {
    return fmt::format("{}{}", key, kListKeySuffix);
}

// The index must be within the list; `CheckHolds` tests it before calling.
std::string Digest(std::string_view typeWord, int index, std::string_view valueText) {
    const Secrets& secrets = State<Secrets>();
    return Md5Hex(fmt::format("{}_{}_{}_{}", typeWord, secrets.privateKey, secrets.keyList[index], valueText));
}

bool CheckHolds(std::string_view key, std::string_view typeWord, std::string_view valueText) {
    const int index = Store::GetInt(IndexEntry(key));
    // The index comes from the store and may be anything, so one outside the list fails the check
    // instead of reading past its end.
    if (index < 0 || index >= std::ssize(State<Secrets>().keyList)) return false;
    return Store::GetString(CheckEntry(key)) == Digest(typeWord, index, valueText);
}

void Seal(std::string_view key, std::string_view typeWord, std::string_view valueText) {
    // A new check for an unchanged value would only cost a write to the disk.
    if (CheckHolds(key, typeWord, valueText)) return;
    Secrets& secrets = State<Secrets>();
    const int index = secrets.picker.Range(0, static_cast<int>(secrets.keyList.size()));
    // Digest and index belong together: a new digest beside an old index would not match.
    Store::SetString(CheckEntry(key), Digest(typeWord, index, valueText));
    Store::SetInt(IndexEntry(key), index);
}

} // namespace

void SetInt(std::string_view key, int value) {
    Seal(key, kIntWord, std::to_string(value));
    Store::SetInt(key, value);
}

void SetString(std::string_view key, std::string value) {
    // Sealing comes first because the next line moves the text away.
    Seal(key, kStringWord, value);
    Store::SetString(key, std::move(value));
}

std::optional<int> FindInt(std::string_view key) {
    const int value = Store::GetInt(key);
    // The number must be turned into text exactly as in `SetInt`, or no digest would match.
    if (!CheckHolds(key, kIntWord, std::to_string(value))) return std::nullopt;
    return value;
}

std::optional<std::string> FindString(std::string_view key) {
    std::string value = Store::GetString(key);
    if (!CheckHolds(key, kStringWord, value)) return std::nullopt;
    return value;
}

int GetInt(std::string_view key, int defaultValue) {
    return FindInt(key).value_or(defaultValue);
}

std::string GetString(std::string_view key, std::string_view defaultValue) {
    return FindString(key).value_or(std::string(defaultValue));
}

void DeleteKey(std::string_view key) {
    Store::DeleteKey(key);
    Store::DeleteKey(CheckEntry(key));
    Store::DeleteKey(IndexEntry(key));
}

} // namespace game::CheckedPrefs
