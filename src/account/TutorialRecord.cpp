#include "account/TutorialRecord.h"

#include "account/ClaimList.h"
#include "engine/json/Serialize.h"
#include "engine/store/Store.h"

namespace game {

TutorialRecord TutorialRecord::Load(std::string_view key) {
    return FromJson<TutorialRecord>(Store::GetString(key)).value_or(TutorialRecord());
}

void TutorialRecord::Save(std::string_view key, const TutorialRecord& record) {
    Store::SetString(key, ToJson(record));
}

// A fresh record, not none: the device's own record wins over the backend's copy at the next start, where a missing
// one would be filled from it.
void TutorialRecord::StartOver(std::string_view key) {
    const TutorialRecord old = Load(key);
    TutorialRecord fresh{.listClear = old.listClear};
    if (old.step < kSkipped) {
        for (int step = 0; step < old.step; ++step) AddOnce(fresh.listClear, step);
    }
    Save(key, fresh);
}

void TutorialRecord::StartOverAll() {
    for (const std::string_view key : {KEY_LOBBY, KEY_BATTLE}) StartOver(key);
}

} // namespace game
