#include "online/legacy/WebJson.h"

#include "engine/crypto/Cipher.h"
#include "engine/platform/Settings.h"
#include "online/legacy/LegacySettings.h"
#include "online/legacy/TsJSON.h"

namespace game {
namespace {

constexpr int kAttempts = 2;
constexpr double kSecondsPerAttempt = 5;

/// Logs why, if the settings give none.
std::optional<Cipher> ConfiguredCipher() {
    using namespace LegacySettings;
    if (!Require({kApiKey, kApiVector})) return std::nullopt;
    auto cipher = Cipher::From(WebJson::STATIC_RES_KEY16(), Settings::Get(kApiVector));
    if (!cipher) {
        Log::Error(fmt::format("The setting {} needs {} bytes and {} needs {}, so nothing is sent.", kApiKey,
                               Cipher::kKeyBytes, kApiVector, Cipher::kVectorBytes));
    }
    return cipher;
}

void LogFailure(const std::string& url) {
    Log::Error("TsWebJSON www - error/" + url);
}

} // namespace

const std::string& WebJson::STATIC_RES_KEY16() {
    return Settings::Get(LegacySettings::kApiKey);
}

std::optional<services::WebForm> WebJson::GetField() const {
    const auto cipher = HasField() ? ConfiguredCipher() : std::nullopt;
    if (!cipher) return std::nullopt;
    Json object = Json::Object();
    for (const auto& [key, value] : m_fields) object.Set(key, value);
    return services::WebForm{{"data", cipher->Encrypt(object.Dump())}};
}

Task WebJson::Parse(std::string url) {
    m_node.reset();
    m_error = kNoReply;
    Log::Info("TsWebJSON Parse \n" + url);
    if (!LegacySettings::Require({LegacySettings::kApiUrl}) || !ConfiguredCipher()) co_return;

    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const services::WebRequest request = Send(url);
        const double giveUpAt = Time::Real() + kSecondsPerAttempt;
        while (!request.IsDone() && Time::Real() <= giveUpAt) co_await Wait::Frame();
        if (const services::WebReply* reply = request.Result()) {
            Read(url, *reply);
            co_return;
        }
    }
    LogFailure(url);
}

services::WebRequest WebJson::Send(const std::string& url) const {
    const std::string address = LegacySettings::UrlBelow(LegacySettings::kApiUrl, "API/" + url);
    const auto form = GetField();
    return form ? services::Web::Post(address, *form) : services::Web::Get(address);
}

void WebJson::Read(const std::string& url, const services::WebReply& reply) {
    if (!reply.error.empty()) {
        LogFailure(url);
        return;
    }
    Log::Info("TsWebJSON www - success /" + url);
    if (reply.body.empty()) return;

    const auto text = ConfiguredCipher().value().Decrypt(reply.body);
    const auto root = text ? Json::Parse(*text) : std::nullopt;
    if (!root) {
        Log::Error(fmt::format("{} : the reply {}", url, text ? "is no JSON" : "cannot be decrypted"));
        return;
    }
    m_error = TsJSON::ToInt32(&*root, "ReturnCode");
    if (const Json* body = root->Find("body"); body && !body->IsNull()) m_node = *body;
}

} // namespace game
