/*
 * Posts a register or login form and repeats it until isComplete is set. Connect starts the task;
 * coConnect sends, pauses and calls Connect again; StopConnect ends that chain. isConnecting
 * covers the request alone, not the pause between attempts.
 */
#include "online/legacy/LoginManager.h"

#include "account/Account.h"
#include "app/popups/UIPopupMessage.h"
#include "engine/content/Register.h"
#include "engine/platform/Device.h"
#include "online/legacy/ScriptLog.h"
#include "online/legacy/WebBase.h"

namespace game {

REGISTER(LoginManager);

namespace {

constexpr float kSecondsBetweenAttempts = 3;

std::string SystemLanguageName() {
    constexpr std::pair<std::string_view, const char*> kNames[] = {
        {"de", "German"},     {"en", "English"},  {"es", "Spanish"}, {"fr", "French"},
        {"id", "Indonesian"}, {"ja", "Japanese"}, {"ko", "Korean"},  {"pt", "Portuguese"},
        {"ru", "Russian"},    {"th", "Thai"},     {"tr", "Turkish"}, {"zh", "Chinese"},
    };
    const std::string& code = Device::Current().language;
    for (const auto& [language, name] : kNames) {
        // Cuts the region off: "pt_BR" becomes "pt" and gives Portuguese. Without an underscore
        // the whole code is compared, and an unlisted one is returned uncut.
        if (code.substr(0, code.find('_')) == language) return name;
    }
    return code;
}

services::WebForm LoginForm() {
    const int number = GameManager::ACCOUNT::AccountNum();
    // Number 0 stands for no stored account.
    if (number == 0) return {{"order", "register"}, {"country", SystemLanguageName()}};
    return {{"order", "login"},
            {"accountNum", std::to_string(number)},
            {ScriptLog::kPasswordField, GameManager::ACCOUNT::AccountPW()}};
}

} // namespace

void LoginManager::Connect() {
    if (isComplete || isConnecting) return;
    m_connection.Stop();
    isConnecting = true;
    m_connection = StartTask(coConnect());
}

void LoginManager::StopConnect() {
    m_connection.Stop();
    isConnecting = false;
}

Ref<UIPopupMessage> LoginManager::MsgBox() {
    if (!m_msgBox) m_msgBox = FindComponent<UIPopupMessage>(Search::All);
    return m_msgBox;
}

Task LoginManager::coConnect() {
    co_await WebBase::Post(LoginForm());
    // Must be cleared before the call below, or Connect would return at its first check.
    isConnecting = false;
    if (isComplete) co_return;
    co_await Wait::Seconds(kSecondsBetweenAttempts);
    Connect();
}

} // namespace game
