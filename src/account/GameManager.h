#pragma once

#include "app/navigation/SceneLoadManager.h"

/// The hub of the player's account. Each of its parts has a header of its own in this folder: Account.h, Energy.h,
/// Chapter.h, Talent.h, Record.h and Grant.h. docs/saves.md tells how they are kept.
namespace game::GameManager {

inline constexpr const char* SCENE_TITLE = SceneNames::kTitle;
inline constexpr const char* SCENE_LOBBY = SceneNames::kLobby;
inline constexpr const char* SCENE_BATTLE = SceneNames::kBattle;
/// The character chosen for the next run, which the device alone keeps.
inline constexpr std::string_view KEY_CHARACTER = "selectCharacter";

/// `Background`: held while the window is away from the player in a fight, as a phone's game is in the background.
enum class ePauseType { Battle, Battle_Pause, Battle_Lvup, Background };

/// The playable character's key in the character table.
int SelectCharacter();
void SetSelectCharacter(int character);

/// Holds or releases a reason to pause. Game time stands still while any is held; one held twice is released twice.
void Pause(ePauseType type, bool tf);

/// Forgets what the last run left behind, by `ForgettingRun`, and reloads the chapter record. For the start of the
/// lobby.
void ClearData();
/// Raised by `ClearData`: the battle forgets the player's run state, the battle state and the monsters out of their
/// pools.
Event<>& ForgettingRun();

/// Deletes everything this device knows of the account, saved or in memory, so that another can log in. Uploads that
/// are still waiting are dropped: they would send the emptied records.
void WipeAccount();

} // namespace game::GameManager
