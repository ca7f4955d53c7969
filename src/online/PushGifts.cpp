#include "online/PushGifts.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/json/Serialize.h"
#include "engine/store/Store.h"
#include "online/NetworkBase.h"
#include "online/Request.h"

namespace game::PushGifts {
namespace {

constexpr double kSecondsBetweenTries = 3;

/// Waits for the commit of what is held. A frame's writes are on the disk once nothing is left unsaved at the start of
/// a later one. A confirmation may fail, or its reply be lost: it goes again at once when the game is back online, and
/// every few seconds while it stays so, until nothing is held.
struct Confirmation {
    Confirmation() {
        Engine::Current().AddStep(Phase::Replies, [this] { Step(); });
    }

    void Step() {
        if (!due) return;
        if (!NetworkBase::isConnect()) {
            nextTry = 0;
            return;
        }
        if (Store::HasUnsavedChanges() || Time::Real() < nextTry) return;
        if (Held().empty()) {
            due = false;
            return;
        }
        nextTry = Time::Real() + kSecondsBetweenTries;
        Request::ConfirmPushData();
    }

    bool due = false;
    double nextTry = 0;
};

void Save(std::vector<std::string> ids) {
    Store::SetString(KEY, ToJson(Record{std::move(ids)}));
}

bool Contains(const std::vector<std::string>& ids, std::string_view id) {
    return std::ranges::find(ids, id) != ids.end();
}

} // namespace

std::vector<std::string> Held() {
    return FromJson<Record>(Store::GetString(KEY)).value_or(Record()).listUniqueIndex;
}

bool IsHeld(std::string_view id) {
    return Contains(Held(), id);
}

void Hold(const std::string& id) {
    std::vector<std::string> ids = Held();
    if (Contains(ids, id)) return;
    ids.push_back(id);
    Save(std::move(ids));
}

void Release(const std::vector<std::string>& ids) {
    std::vector<std::string> held = Held();
    std::erase_if(held, [&](const std::string& id) { return Contains(ids, id); });
    Save(std::move(held));
}

void ConfirmWhenSaved() {
    if (Held().empty()) return;
    Confirmation& confirmation = State<Confirmation>();
    confirmation.due = true;
    confirmation.nextTry = 0;
}

} // namespace game::PushGifts
