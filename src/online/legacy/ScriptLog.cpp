#include "online/legacy/ScriptLog.h"

#include "engine/text/Text.h"
#include "online/legacy/TsJSON.h"

namespace game::ScriptLog {

std::string Succeeded(std::string_view order, std::string_view msg) {
    return fmt::format("{}을 실행했습니다. 메시지:{}", order, msg);
}

std::string Failed(std::string_view order, std::string_view msg) {
    return fmt::format("{}을 실행 할 수 없습니다. 에러 메세지 : {}", order, msg);
}

std::string Describe(const services::WebForm& form) {
    std::string text;
    for (const auto& [name, value] : form) {
        if (name != kPasswordField) text += fmt::format("{}{}={}", text.empty() ? "" : "&", name, value);
    }
    return text;
}

std::string PasswordOf(const services::WebForm& form) {
    const auto found = std::ranges::find(form, kPasswordField, &services::WebForm::value_type::first);
    return found == form.end() ? "" : found->second;
}

std::string Redact(std::string_view reply, std::string_view sentPassword) {
    const auto json = Json::Parse(reply);
    const auto* members = json ? json->Get<Json::Members>() : nullptr;
    // In a garbled reply there is no telling where the password ends.
    if (!members) return Mask(reply.substr(0, reply.find(fmt::format("\"{}\"", kPasswordField))), sentPassword);

    const std::string password = TsJSON::Text(&*json, kPasswordField);
    Json redacted = Json::Object();
    for (const auto& [name, value] : *members) {
        if (name == kPasswordField) continue;
        const std::string text = TsJSON::Text(value);
        const std::string masked = Mask(Mask(text, password), sentPassword);
        redacted.Set(name, masked == text ? value : Json(masked));
    }
    return redacted.Dump();
}

std::string Mask(std::string_view text, std::string_view password) {
    return password.empty() ? std::string(text) : Replace(text, password, "***");
}

} // namespace game::ScriptLog
