#pragma once

#include "engine/json/Json.h"
#include "online/SyncManager.h"
#include "services/backend/Wire.h"

namespace game {

/// Where the device keeps an entry.
enum class Kept { Plain, Checked };

/// What an entry holds, and so how the upload reads it and the merge brings it back.
enum class Form {
    Int,    ///< a number; the upload sends 0 where none is stored
    Text,   ///< a text as stored; the merge takes no empty one
    Record, ///< a JSON record; the upload sends "null" where none is stored, and the merge stores it as its save would
    Own,    ///< read and merged by its kind's own code, under this name and key: lists, and what is kept in memory
};

/// One value that the backend keeps, under the name of the argument that carries it up.
struct SyncedEntry {
    /// The backend's field that carries it up and keeps it.
    services::wire::Field field;
    /// The stored key, the prefix of numbered ones, or empty for what the device does not store.
    std::string_view key;
    /// Whether `key` is the prefix of keys that end in a number.
    bool numbered = false;
    /// The prefixes of other numbered keys that the entry carries.
    std::vector<std::string_view> moreNumbered = {};
    Kept kept = Kept::Plain;
    Form form = Form::Own;
    /// For a record, and a text that the merge writes in a form of its own: the text as the device would store it, or
    /// nothing if it cannot be read.
    std::optional<std::string> (*normalise)(std::string_view text) = nullptr;
    /// What goes up, where it is not the stored value itself. Own entries always have one.
    engine::Json (*read)() = nullptr;
    /// False for what only the backend's operators set: the merge takes it, and no upload carries it.
    bool sent = true;
    /// For a number, the least that the game allows: the merge takes what the backend holds below it as this.
    int least = 0;
    /// For a number that only rises, a mark of what was done once for the player: the merge takes the backend's value
    /// where it is higher than the device's, so that what another device did holds here too.
    bool rises = false;
};

/// A kind of record of which the backend keeps a copy, and the function that takes it.
struct SyncedKind {
    std::string_view function;
    std::vector<SyncedEntry> entries;
    /// Whether it may go up now; always, where null.
    bool (*ready)() = nullptr;
    SYNC_TYPE type{};

    /// The entry of that stored key, or of that name where it stores nothing. Every caller names a declared one.
    const SyncedEntry& Entry(std::string_view keyOrName) const;
};

/// Every kind, in the order in which the merge brings them back. The one place that names their keys and the backend's
/// fields: the upload, the merge and their tests read them here.
const std::vector<SyncedKind>& SyncedKinds();
const SyncedKind& Synced(SYNC_TYPE type);

/// A stored key of a record that the backend keeps: its kind, and for a stage group's stars, the group.
struct SyncedKey {
    SYNC_TYPE type;
    int stageGroup = 0;
};
/// Nothing for a key that no synced record stores. A checked value's digest and index go with the value.
std::optional<SyncedKey> SyncedKeyOf(std::string_view key);

/// Why the device alone keeps that key, or nothing if the list of such keys does not name it. A key is either synced
/// or named here, so that a new record cannot be forgotten by the backup.
std::optional<std::string_view> DeviceOnlyReason(std::string_view key);

/// A key or a pattern of keys that the device alone keeps, and why no other device needs them. In a pattern "#" stands
/// for a number and a closing "*" for any end.
struct DeviceOnlyKey {
    std::string pattern;
    std::string_view reason;
};
std::span<const DeviceOnlyKey> DeviceOnlyKeys();
/// Names a key of a folder above this one, which owns it, before main:
/// `const bool kNamed = NameDeviceOnly({std::string(kKey), "the screen's own order"});`.
bool NameDeviceOnly(DeviceOnlyKey key);
/// Whether the key is one of the pattern's.
bool MatchesKeyPattern(std::string_view pattern, std::string_view key);

} // namespace game
