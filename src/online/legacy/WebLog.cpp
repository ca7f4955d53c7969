#include "online/legacy/WebLog.h"

#include "app/DebugColor.h"
#include "engine/content/Register.h"
#include "engine/platform/Settings.h"
#include "online/legacy/LegacySettings.h"
#include "services/web/Web.h"

namespace game {

REGISTER(WebLog);

namespace {

using namespace LegacySettings;

constexpr float kSecondsBetweenLines = 0.2f;

void UploadOldestLine() {
    auto& lines = DebugColor::Queue();
    if (lines.empty()) return;
    const services::WebForm form{
        {"game", Settings::Get(kLogGame)}, {"user", Settings::Get(kLogUser)}, {"string", lines.front()}};
    lines.pop_front();
    services::Web::Post(UrlBelow(kLogUrl, "add.php"), form).Detach();
}

} // namespace

void WebLog::StartUpdate() {
    WebLog& self = Instance();
    if (self.m_uploader.IsRunning() || !Require({kLogUrl, kLogGame, kLogUser})) return;
    self.m_uploader = self.StartTask(coUpdate());
}

Task WebLog::coUpdate() {
    while (true) {
        co_await Wait::Seconds(kSecondsBetweenLines);
        UploadOldestLine();
    }
}

} // namespace game
