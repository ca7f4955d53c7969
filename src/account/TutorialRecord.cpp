#include "account/TutorialRecord.h"

#include "account/ClaimList.h"
#include "engine/json/Serialize.h"
#include "engine/store/Store.h"

namespace game {

std::string TutorialRecord::KeyOf(std::string_view guide) {
    return fmt::format("{}{}", KEY_PREFIX, guide);
}

TutorialRecord TutorialRecord::Load(std::string_view guide) {
    return FromJson<TutorialRecord>(Store::GetString(KeyOf(guide))).value_or(TutorialRecord());
}

void TutorialRecord::Save(std::string_view guide, const TutorialRecord& record) {
    Store::SetString(KeyOf(guide), ToJson(record));
}

// A fresh record, not none: the device's own record wins over the backend's copy at the next start, where a missing
// one would be filled from it.
void TutorialRecord::StartOver(std::string_view guide) {
    const TutorialRecord old = Load(guide);
    TutorialRecord fresh{.listClear = old.listClear};
    if (old.step < kSkipped) {
        for (int step = 0; step < old.step; ++step) AddOnce(fresh.listClear, step);
    }
    Save(guide, fresh);
}

void TutorialRecord::StartOverAll() {
    for (const std::string_view guide : {GUIDE_LOBBY, GUIDE_BATTLE}) StartOver(guide);
}

} // namespace game
