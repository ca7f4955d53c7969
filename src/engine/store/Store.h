#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Event.h"

/// The saved values, by key. Reads and writes go to memory, and all writes of a frame reach the disk together at its
/// end: whatever is done within one frame is saved whole or not at all. A value of another type reads as the fallback.
/// An engine without a data folder keeps them in memory only.
namespace engine::Store {

/// Keys that begin with this are the engine's own.
inline constexpr std::string_view kEnginePrefix = "engine/";

/// Opens the save now, if it is not open yet. Throws a `StartupError` if that cannot be done.
void Open();
/// What the player should be told about a damaged save; normally empty.
std::string RecoveryNotice();

/// An empty text is present.
bool HasKey(std::string_view key);
/// Null if absent.
const std::variant<int, float, std::string>* Find(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string value);
void DeleteKey(std::string_view key);
/// All but the engine's own.
void DeleteAll();

/// Every key, sorted.
std::vector<std::string> Keys();

/// Fires after a write or a deletion of one key changed what is stored, with that key; not for `DeleteAll`. It lives
/// for the process, so that those who must hear every write (the game's backup) listen from before main.
Event<std::string_view>& Written();

/// Why the save cannot be written.
enum class Trouble {
    None,
    DiskFull,
    ReadOnly,
};

/// Why the last commit did not reach the disk; `None` once one has. Meanwhile the changes wait in memory, and a
/// commit is tried again every second, with or without them, until one succeeds.
Trouble CurrentTrouble();
/// Fires when `CurrentTrouble` changes.
Event<>& TroubleChanged();
/// Commits what waits, and a write of its own if nothing does, at once: whether the disk takes writes now. Asked
/// before the player is given anything, so that nothing is given that cannot be kept. True without a data folder.
bool CanSave();

/// Whether the disk takes a write now, by one of its own: what waits is left to the frame's commit, so that it still
/// reaches the disk in one. Asked before what is given without a tap. True without a data folder.
bool TakesWrites();

/// True between a write and its commit, which on a full disk can be long.
bool HasUnsavedChanges();
/// Fires before a commit that has something to write. What listeners write goes with it.
Event<>& Committing();

} // namespace engine::Store
