#pragma once

#include "account/CheckedPrefs.h"

#include <vector>

namespace game {

/// The saved list of a kind of record that is stored one to a key, as items and mails are, with the counter from which
/// their unique indexes come.
struct IndexList {
    /// Checked: the indexes, each followed by ",".
    std::string_view listKey;
    /// Plain: the last index given out. It only grows.
    std::string_view counterKey;

    /// In stored order, each once. Raises the counter to the highest, in case the counter was lost.
    std::vector<int> Load() const;
    /// `records` point to something with a `UniqueIndex`.
    template <class Records>
    void Save(const Records& records) const {
        std::string text;
        for (const auto& record : records) text += std::to_string(record->UniqueIndex()) + ",";
        CheckedPrefs::SetString(listKey, std::move(text));
    }
    int NextIndex() const;
};

} // namespace game
