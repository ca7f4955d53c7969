/*
 * Keeps the saved values in one in-memory map and hands the changed keys to the save file in the
 * commit phase. Setters update the map, note the key in `changed` and fire `Written`. `Commit`
 * decides when to write, and `Write` empties `changed` only once the disk has taken it, so a
 * failed write loses nothing and later changes join the next attempt. The values, the file and the
 * trouble live in the one `Values` that `State` returns.
 */
#include "engine/store/Store.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/store/SaveFile.h"

namespace engine::Store {
namespace {

/// How long to leave a disk alone that refused a commit.
constexpr double kRetrySeconds = 1;

/// Written when nothing else is, to learn whether the disk takes writes.
constexpr std::string_view kProbeKey = "engine/written";

struct Values {
    Values() {
        if (const auto& folder = Engine::Current().Options().dataDir; !folder.empty()) file.emplace(folder, values);
        Engine::Current().AddStep(Phase::Commit, [this] { Commit(); });
        Scenes::Loaded().Add([this](const std::string&, SceneMode) {
            if (file) file->FoldLog();
        });
    }

    // Trouble keeps commits coming even with nothing changed, since only a successful write can
    // clear it. A failure at 12.0 seconds sets `retryAt` to 13.0, and commits before then return
    // at once, except while quitting, which skips the wait.
    void Commit() {
        const bool retry = trouble != Trouble::None;
        if ((changed.empty() && !retry) || (retryAt && Time::Real() < *retryAt && !Engine::Current().HasQuit())) return;
        Write();
        if (trouble != Trouble::None) retryAt = Time::Real() + kRetrySeconds;
    }

    /// Returns whether the disk took it. `alone` writes only a mark of its own and leaves what waits to the commit.
    bool Write(bool alone = false) {
        // Fires before the file is written, so that what listeners set lands in `changed` and
        // joins the same transaction.
        if (!changed.empty() && !alone) committing.Fire();
        // With nothing to write, a write of its own tells whether the disk would take one.
        if ((changed.empty() || alone) && file) Probe();
        const Trouble was = trouble;
        static const std::set<std::string, std::less<>> kProbeOnly{std::string(kProbeKey)};
        // Without a file the write counts as a success, so `changed` is still emptied.
        trouble = !file ? Trouble::None : file->Write(values, alone ? kProbeOnly : changed);
        if (trouble == Trouble::None) {
            if (!alone) {
                // A write that was not `alone` has stored every waiting key. One that was has
                // stored just the probe, so that key alone is taken out and the others wait for
                // the commit.
                changed.clear();
            } else if (const auto probe = changed.find(kProbeKey); probe != changed.end()) {
                changed.erase(probe);
            }
            retryAt.reset();
        }
        // Only the step from no trouble into trouble is logged; otherwise each retry would print
        // the line again.
        if (was == Trouble::None && trouble != Trouble::None) {
            Log::Print("The save in {} cannot be written: {}. The game keeps trying.",
                       Engine::Current().Options().dataDir.string(),
                       trouble == Trouble::ReadOnly ? "the folder is read-only" : "the disk is full");
        }
        // Fires last, so that a listener already finds the new trouble and the updated `changed`.
        if (trouble != was) troubleChanged.Fire();
        return trouble == Trouble::None;
    }

    // Counts up on each call and starts at 1 if the key is absent or holds no int. It fills the
    // map directly instead of through `Set`, so `Written` does not fire for it.
    void Probe() {
        const auto found = values.find(kProbeKey);
        const int* count = found == values.end() ? nullptr : std::get_if<int>(&found->second);
        values.insert_or_assign(std::string(kProbeKey), count ? *count + 1 : 1);
        changed.emplace(kProbeKey);
    }

    StoredValues values;
    // Keys that the disk does not have in their present state. One that is here but not in
    // `values` is a deletion still to be written.
    std::set<std::string, std::less<>> changed;
    std::optional<SaveFile> file;
    // Set when a commit fails and cleared by any write that succeeds. `CanSave` and `TakesWrites`
    // do not look at it and write at once.
    std::optional<double> retryAt;
    Trouble trouble = Trouble::None;
    Event<> committing;
    Event<> troubleChanged;
};

template <class T>
const T* FindAs(std::string_view key) {
    return std::get_if<T>(Find(key));
}

void Set(std::string_view key, StoredValue value) {
    // Variants are equal only if their types are too: int 1 over float 1.0 is a change, while int
    // 1 over int 1 causes no commit and no event.
    if (const StoredValue* present = Find(key); present && *present == value) return;
    State<Values>().values.insert_or_assign(std::string(key), std::move(value));
    State<Values>().changed.emplace(key);
    Written().Fire(key);
}

} // namespace

void Open() {
    State<Values>();
}

std::string RecoveryNotice() {
    return State<Values>().file ? State<Values>().file->Notice() : std::string();
}

const StoredValue* Find(std::string_view key) {
    const StoredValues& values = State<Values>().values;
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

bool HasKey(std::string_view key) {
    return Find(key) != nullptr;
}

int GetInt(std::string_view key, int fallback) {
    const int* value = FindAs<int>(key);
    return value ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const float* value = FindAs<float>(key);
    return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = FindAs<std::string>(key);
    return value ? *value : std::string(fallback);
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

// SQLite has no not-a-number.
void SetFloat(std::string_view key, float value) {
    // NaN is also unequal to itself, so `Set` would take every repeat of it for a change.
    Set(key, std::isnan(value) ? 0.0f : value);
}

void SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

void DeleteKey(std::string_view key) {
    // Deleting an absent key marks nothing and so causes no commit.
    if (!State<Values>().values.erase(std::string(key))) return;
    State<Values>().changed.emplace(key);
    Written().Fire(key);
}

void DeleteAll() {
    std::erase_if(State<Values>().values, [](const auto& entry) {
        if (entry.first.starts_with(kEnginePrefix)) return false;
        // The key is noted before `erase_if` destroys the entry that owns its text.
        State<Values>().changed.insert(entry.first);
        return true;
    });
}

std::vector<std::string> Keys() {
    const auto keys = std::views::keys(State<Values>().values);
    return {keys.begin(), keys.end()};
}

Event<std::string_view>& Written() {
    static Event<std::string_view> written;
    return written;
}

Trouble CurrentTrouble() {
    return State<Values>().trouble;
}

Event<>& TroubleChanged() {
    return State<Values>().troubleChanged;
}

bool CanSave() {
    return State<Values>().Write();
}

bool TakesWrites() {
    return State<Values>().Write(true);
}

bool HasUnsavedChanges() {
    return !State<Values>().changed.empty();
}

Event<>& Committing() {
    return State<Values>().committing;
}

} // namespace engine::Store
