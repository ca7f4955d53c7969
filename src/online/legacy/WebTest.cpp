#include "online/legacy/WebTest.h"

#include "app/popups/UIPopupMessage.h"
#include "engine/content/Register.h"
#include "engine/platform/Settings.h"
#include "online/legacy/LegacySettings.h"
#include "online/legacy/TsJSON.h"

namespace game {

REGISTER(WebTest);

namespace {

void Show(const Json& element) {
    const std::string text = TsJSON::Text(element);
    Log::Info(text);
    UIPopupMessage::ShowOK(text);
}

} // namespace

void WebTest::OnStart() {
    if (LegacySettings::Require({LegacySettings::kApiVersionPath})) StartTask(coAskVersion());
}

Task WebTest::coAskVersion() {
    co_await m_call.Parse(Settings::Get(LegacySettings::kApiVersionPath));
    if (!m_call.Success()) {
        Log::Error("FAILED");
        co_return;
    }
    Log::Error("SUCCESS");
    if (const auto* elements = m_call.Node()->Get<Json::Array>()) std::ranges::for_each(*elements, Show);
    if (const auto* members = m_call.Node()->Get<Json::Members>())
        std::ranges::for_each(*members, Show, &Json::Member::second);
}

} // namespace game
