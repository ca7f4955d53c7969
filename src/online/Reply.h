#pragma once

#include <string>
#include <string_view>
#include <vector>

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
/// Makes a mail of every gift that it does not hold already, and then has the held ones confirmed.
void GetPushData(const services::FunctionResult& result);
/// Releases the gifts that the backend has dropped.
void ConfirmPushData(const services::FunctionResult& result, const std::vector<std::string>& ids);
void GetServerVersion(const services::FunctionResult& result);

} // namespace game::Reply
