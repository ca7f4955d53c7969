#include "online/legacy/WebBase.h"

#include "account/Account.h"
#include "app/DebugColor.h"
#include "engine/platform/Settings.h"
#include "engine/text/Text.h"
#include "online/legacy/LegacySettings.h"
#include "online/legacy/LoginManager.h"
#include "online/legacy/ScriptLog.h"
#include "online/legacy/TsJSON.h"

namespace game::WebBase {
namespace {

void Register(const WebData& data) {
    const auto number = ParseInt(data.accountNum);
    if (!number) {
        Log::Error("WebBase :: Response() -> Error :the registration has no account number");
        return;
    }
    GameManager::ACCOUNT::SetAccountNum(*number);
    GameManager::ACCOUNT::SetAccountPW(data.pass);
    GameManager::ACCOUNT::SetServerTime(data.msg);
    LoginManager::Instance().isComplete = true;
}

} // namespace

Task Post(services::WebForm form) {
    Log::Info("WebBase :: Post()");
    if (!LegacySettings::Require({LegacySettings::kAccountUrl})) co_return;

    const services::WebRequest request = services::Web::Post(Settings::Get(LegacySettings::kAccountUrl), form);
    while (!request.IsDone()) co_await Wait::Frame();

    const services::WebReply& reply = *request.Result();
    if (reply.error.empty()) {
        Response(reply.body, ScriptLog::PasswordOf(form));
        co_return;
    }
    Log::Error(fmt::format("WebBase :: Post() -> Error :{}_{}", ScriptLog::Describe(form), reply.error));
    if (reply.status == 0) Log::Error(ScriptLog::kNoResponse);
}

void Response(std::string_view json, std::string_view sentPassword) {
    if (json.empty()) return;
    const auto data = TsJSON::ToRecord<WebData>(json);
    if (!data) {
        Log::Error("WebBase :: Response() -> Error :the reply is no JSON object");
        return;
    }

    const std::string msg = ScriptLog::Mask(ScriptLog::Mask(data->msg, data->pass), sentPassword);
    if (data->result == ScriptLog::kErrorResult) {
        DebugRed::Log(ScriptLog::Failed(data->order, msg));
        return;
    }
    Log::Info(ScriptLog::Redact(json, sentPassword));
    DebugGreen::Log(ScriptLog::Succeeded(data->order, msg));

    if (data->order == "register") Register(*data);
    if (data->order == "login") LoginManager::Instance().isComplete = true;
}

} // namespace game::WebBase
