#pragma once

#include "app/Prelude.h"

namespace engine {
class Json;
}
namespace services {
struct BackendError;
struct FunctionResult;
} // namespace services

namespace game {
class CDBMission;
enum class SYNC_TYPE;
} // namespace game

/// Everything that the game asks of the backend. Each call returns at once, its answer comes in a later frame, and
/// nothing is tried twice.
namespace game::Request {

// Logging in (RequestLogin.cpp). These are sent offline too.

/// Gets whether it worked, and if not, a `services::ErrorCode`, `kSignInRefused` or `kServerBusy`. May be empty.
using LoginCallback = Callback<bool, int>;
/// Gets whether it worked, and if not, a message. It is not called if the player switches to the other account.
using LinkCallback = Callback<bool, std::string>;

inline constexpr int kSignInRefused = std::numeric_limits<int>::max();
/// The backend turned the login away for its load, for a while: the same login may be tried again.
inline constexpr int kServerBusy = kSignInRefused - 1;

/// With the stored identifier, or a new one.
void LoginGuest(LoginCallback callback = {});
/// With the platform's account, for which the backend makes a player if it has none.
void Login(LoginCallback callback = {});
/// In the way that the stored account logged in last.
void Reconnect();
/// Ties the platform's account to this player. If either is tied elsewhere, the player chooses between forcing the link
/// and giving up this device's progress for that of the other account, which starts over from the title.
void Link(LinkCallback callback);
/// The same for the other platform's accounts.
void LoginGameCenter(LoginCallback callback);
void LinkGameCenter(LinkCallback callback);

/// Sets the game clock, and goes on to `VersionCheck`.
void ServerTime();

// Cloud functions (Request.cpp). Offline they send nothing.

/// The reply, or its failure, releases a network wait of the function's name. `arguments` may be null.
void Execute(const std::string& function, Json arguments, Callback<const services::FunctionResult&> onResult);
/// Logs a refused call, and logs in anew if the connection or the login is gone.
void Error(std::string_view functionName, const services::BackendError& error);
/// Fires with the name and the error code of a time request or cloud function that will bring no result, or
/// `kServerBusy`.
Event<std::string_view, int>& Failed();
/// What a failure is told as: its `services::ErrorCode`, or `kServerBusy` if the backend turned the call away for its
/// load.
int FailureCode(const services::BackendError& error);

void VersionCheck();
/// The start-up merge.
void GetUserAllData();
/// Turns the gifts that wait on the backend into mails.
void GetPushData();
/// Tells the backend that the mails of the held gifts are saved, so that it drops them.
void ConfirmPushData();
/// Only logs.
void GetServerVersion();

// Uploads (RequestUploads.cpp). Each sends its record as it is stored. Savers go through `SyncManager`.

/// Makes the call for a kind of record, if it has one and may go up now.
void Upload(SYNC_TYPE type);
/// One stage group's stars, which go up singly: `Upload(MISSION)` sends nothing.
void ApplyMissionInfo(const CDBMission& cdb);
/// `Upload(ITEM)`, at once.
void ApplyItemInfo();

} // namespace game::Request
