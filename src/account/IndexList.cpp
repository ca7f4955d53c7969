/*
 * Reads the saved list of unique indexes and hands out new ones from a stored counter, which
 * loading never leaves below the highest listed index.
 */
#include "account/IndexList.h"

#include "app/Prelude.h"
#include "engine/store/Store.h"
#include "engine/text/Text.h"

namespace game {

std::vector<int> IndexList::Load() const {
    std::vector<int> indexes;
    std::set<int> seen;
    for (const int index : ParseInts(CheckedPrefs::GetString(listKey), ',')) {
        if (seen.insert(index).second) indexes.push_back(index);
        // With a stored "4,9,4," and a counter of 0, the counter ends at 9 and the next index is
        // 10.
        if (index > Store::GetInt(counterKey)) Store::SetInt(counterKey, index);
    }
    return indexes;
}

int IndexList::NextIndex() const {
    const int index = Math::SaturatingAdd(Store::GetInt(counterKey), 1);
    Store::SetInt(counterKey, index);
    return index;
}

} // namespace game
