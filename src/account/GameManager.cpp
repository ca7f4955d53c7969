/*
 * Holds the selected character and the reasons for a pause, and forgets either the current run or
 * the whole account.
 */
#include "account/GameManager.h"

#include "account/Account.h"
#include "account/Chapter.h"
#include "account/RecordEvents.h"
#include "engine/store/Store.h"

namespace game::GameManager {
namespace {

constexpr int kFirstCharacter = 1;

struct PauseReasons {
    std::vector<ePauseType> m_pause;
};

} // namespace

int SelectCharacter() {
    return Store::GetInt(KEY_CHARACTER, kFirstCharacter);
}

void SetSelectCharacter(int character) {
    Store::SetInt(KEY_CHARACTER, character);
}

void Pause(ePauseType type, bool tf) {
    auto& held = State<PauseReasons>().m_pause;
    if (tf) {
        // Reasons are not merged: one given twice must be released twice before time runs again.
        held.push_back(type);
    } else if (const auto found = std::ranges::find(held, type); found != held.end()) {
        held.erase(found);
    }
    Time::SetScale(held.empty() ? 1 : 0);
}

Event<>& ForgettingRun() {
    static Event<> forgetting;
    return forgetting;
}

void ClearData() {
    ForgettingRun().Fire();
    CHAPTER::Load();
}

void WipeAccount() {
    // Listeners are told before the store is emptied, and the states in memory are dropped last.
    RecordEvents::Forgotten().Fire();
    ACCOUNT::SetAccountPW({});
    Store::DeleteAll();
    DropProfileStates();
}

} // namespace game::GameManager
