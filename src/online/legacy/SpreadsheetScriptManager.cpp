#include "online/legacy/SpreadsheetScriptManager.h"

#include "engine/content/Register.h"
#include "engine/platform/Settings.h"
#include "engine/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/TextField.h"
#include "online/legacy/LegacySettings.h"
#include "online/legacy/ScriptLog.h"
#include "online/legacy/TsJSON.h"

namespace game {

REGISTER(SpreadsheetScriptManager, IDInput, passInput, ValueInput, btnLogin, btnRegist, btnLoad, btnSave, btnTest);

namespace {

constexpr int kLoadTestPosts = 100'000;

bool HasAddress() {
    return LegacySettings::Require({LegacySettings::kSpreadsheetUrl});
}

services::WebForm CredentialsForm(std::string order, std::string_view id, std::string_view pass) {
    return {{"order", std::move(order)}, {"id", std::string(id)}, {ScriptLog::kPasswordField, std::string(pass)}};
}

Task coExchange(services::WebForm form, void (*logReply)(std::string_view)) {
    if (!HasAddress()) co_return;
    const services::WebRequest request = services::Web::Post(SpreadsheetScriptManager::URL(), form);
    while (!request.IsDone()) co_await Wait::Frame();

    const services::WebReply& reply = *request.Result();
    if (reply.status == 0)
        Log::Error(ScriptLog::kNoResponse);
    else
        logReply(ScriptLog::Redact(reply.body, ScriptLog::PasswordOf(form)));
}

Task coLoadTest() {
    for (int n = 0; n < kLoadTestPosts; ++n) {
        const std::string number = std::to_string(n);
        co_await SpreadsheetScriptManager::Post(CredentialsForm("register", number, number));
    }
}

} // namespace

const std::string& SpreadsheetScriptManager::URL() {
    return Settings::Get(LegacySettings::kSpreadsheetUrl);
}

const std::string& SpreadsheetScriptManager::URL_SERVICE() {
    return Settings::Get(LegacySettings::kSpreadsheetServiceUrl);
}

const std::string& SpreadsheetScriptManager::URL_GIFT() {
    return Settings::Get(LegacySettings::kSpreadsheetGiftUrl);
}

void SpreadsheetScriptManager::OnWake() {
    const auto bind = [this](Ref<Button> button, void (Self::*action)()) {
        button->clicked.Clear();
        button->clicked.Add(this, action);
    };
    bind(btnRegist, &Self::Resister);
    bind(btnLogin, &Self::Login);
    bind(btnLoad, &Self::Getvalue);
    bind(btnSave, &Self::SetValue);
    bind(btnTest, &Self::SetTest);
}

void SpreadsheetScriptManager::OnStart() {
    StartTask(coExchange({{"value", "값"}}, Log::Info));
}

void SpreadsheetScriptManager::OnQuit() {
    // No frame is left for a task to wait in.
    if (HasAddress()) services::Web::Post(URL(), {{"order", "logout"}}).Detach();
}

void SpreadsheetScriptManager::Login() {
    PostCredentials("login");
}

void SpreadsheetScriptManager::Resister() {
    PostCredentials("register");
}

void SpreadsheetScriptManager::PostCredentials(std::string order) {
    const std::string_view id = Trim(IDInput->Text());
    const std::string_view pass = Trim(passInput->Text());
    if (id.empty() || pass.empty()) {
        Log::Info("아이디 또는 비밀번호가 비어있습니다.");
        return;
    }
    StartTask(Post(CredentialsForm(std::move(order), id, pass)));
}

void SpreadsheetScriptManager::SetValue() {
    StartTask(Post({{"order", "setValue"}, {"value", ValueInput->Text()}}));
}

void SpreadsheetScriptManager::Getvalue() {
    StartTask(Post({{"order", "getValue"}}));
}

void SpreadsheetScriptManager::SetTest() {
    if (HasAddress()) StartTask(coLoadTest());
}

Task SpreadsheetScriptManager::Post(services::WebForm form) {
    return coExchange(std::move(form), Log::Error);
}

void SpreadsheetScriptManager::Response(std::string_view json) {
    if (json.empty()) return;
    const auto reply = TsJSON::ToRecord<SpreadsheetScriptData>(json);
    if (!reply) {
        Log::Error("The spreadsheet script's reply is no JSON object.");
        return;
    }

    data = *reply;
    const std::string msg = ScriptLog::Mask(data.msg, Trim(passInput->Text()));
    if (data.result == ScriptLog::kErrorResult) {
        Log::Info(ScriptLog::Failed(data.order, msg));
        return;
    }
    Log::Info(ScriptLog::Succeeded(data.order, msg));
    if (data.order == "getValue") ValueInput->SetText(data.value);
}

} // namespace game
