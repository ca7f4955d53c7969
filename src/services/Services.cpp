#include "services/Services.h"

#include "engine/core/Engine.h"
#include "engine/core/Fault.h"
#include "engine/core/Time.h"
#include "engine/platform/Settings.h"
#include "services/ads/HouseAds.h"
#include "services/analytics/AnalyticsFile.h"
#include "services/backend/BackendClient.h"
#include "services/backend/HttpTransport.h"
#include "services/backend/LocalTransport.h"
#include "services/push/PushPlatform.h"
#include "services/signin/LocalSignIn.h"
#include "services/storefront/StoreFront.h"

namespace services {

using namespace engine;

namespace {

std::unique_ptr<Transport> MakeTransport() {
    const std::string& url = Settings::Get("backend.url");
    if (!url.empty()) return std::make_unique<HttpTransport>(url, Settings::Get("backend.certificateFile"));
    return std::make_unique<LocalTransport>(Engine::Current().Options().dataDir);
}

} // namespace

Services& Services::Get() {
    return State<Services>();
}

Services::Services()
    : backend(std::make_unique<BackendClient>(MakeTransport())),
      signIn(std::make_unique<LocalSignIn>()),
      ads(std::make_unique<HouseAds>()),
      mediation(std::make_unique<HouseAds>()),
      platformAnalytics(std::make_unique<AnalyticsFile>("platform")),
      engineAnalytics(std::make_unique<AnalyticsFile>("engine")),
      storeFront(std::make_unique<StoreFront>()),
      push(std::make_unique<PushPlatform>()) {
    Engine::Current().AddStep(Phase::Replies, [this] { DeliverAnswers(); });
}

Services::~Services() = default;

void Services::Answer(std::function<void()> answer) {
    m_waiting.push_back({Time::FrameCount(), std::move(answer)});
}

void Services::DeliverAnswers() {
    backend->DeliverReplies();
    while (!m_waiting.empty() && m_waiting.front().askedInFrame < Time::FrameCount()) {
        const std::function<void()> answer = std::move(m_waiting.front().answer);
        m_waiting.pop_front();
        Faults::Guard("a service's answer", answer);
    }
}

} // namespace services
