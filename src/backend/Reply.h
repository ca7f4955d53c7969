#pragma once

#include <string_view>

namespace services {
struct FunctionResult;
struct ScriptError;
} // namespace services

/// What the game does with the results of cloud functions. After a script error each only logs it.
namespace game::Reply {

/// Of an upload: it logs a refusal, and changes nothing.
void Result(const services::FunctionResult& result);
void Error(std::string_view functionName, const services::ScriptError& error);

void VersionCheck(const services::FunctionResult& result);
/// Merges the backend's copies into the store, and then sets `NetworkBase::isUserData`.
void ResultData(const services::FunctionResult& result);
/// Makes a mail of every gift.
void GetPushData(const services::FunctionResult& result);
void GetServerVersion(const services::FunctionResult& result);

} // namespace game::Reply
