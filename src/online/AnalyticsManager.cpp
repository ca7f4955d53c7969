/*
 * Shapes game events for two services: the platform's gets one parameter per event, the engine's a
 * whole JSON object. The public methods send through two helpers that add the name prefix, and
 * then count the event; every 48th counted one triggers a report of the time elapsed. Record
 * events come in by a listener that is set up during static initialisation.
 */
#include "online/AnalyticsManager.h"

#include "account/Account.h"
#include "account/RecordEvents.h"
#include "app/Reached.h"
#include "data/TableManager.h"
#include "engine/content/Register.h"
#include "engine/platform/Device.h"
#include "engine/time/Clock.h"
#include "services/Services.h"
#include "services/analytics/Analytics.h"

namespace game {
namespace {

using services::Services;

constexpr int kEventsInReport = 48;

std::string Prefixed(std::string_view name) {
    return fmt::format("{}{}", AnalyticsManager::m_version, name);
}

void SendToPlatform(std::string_view eventName, std::string_view param, Json value) {
    Reached::Mark(Reached::Kind::Analytics, fmt::format("{}/{}", eventName, param));
    Services::Get().platformAnalytics->LogEvent(Prefixed(eventName), Json().Set(param, std::move(value)));
}

void SendToEngine(std::string_view eventName, const Json& parameters) {
    Services::Get().engineAnalytics->LogEvent(Prefixed(eventName), parameters);
}

void SendToBoth(std::string_view eventName, std::string_view param, const Json& value) {
    SendToPlatform(eventName, param, value);
    SendToEngine(eventName, Json().Set(param, value));
}

/// Things that are held singly are reported one by one, and amounts as "idxcount".
std::vector<std::string> EntriesOfGrant(int id, int count) {
    const auto* grant = TableManager::_DATA_TOTALINDEX().GetRow(id);
    if (!grant) return {};
    // A character is always held singly, an item unless it is a material, and anything else is an
    // amount. An id without its row yields no entries.
    bool single = grant->m_Type == eTOTAL_TYPE::CHARACTER;
    if (grant->m_Type == eTOTAL_TYPE::ITEM) {
        const auto* item = TableManager::_DATA_ITEM().GetRow(id);
        if (!item) return {};
        single = item->m_Type != eITEM_TYPE::MATERIAL;
    }
    // With id 7 and count 3 this gives "7", "7", "7", and the line below "7x3". The max turns a
    // negative count into no entries, since as a vector's size it would become huge.
    if (single) return std::vector(std::max(count, 0), std::to_string(id));
    return {fmt::format("{}x{}", id, count)};
}

// The constant exists for its initialiser, which subscribes without anyone having to call it.
const bool kListening = [] {
    RecordEvents::Counted().Add([](std::string_view name, std::string_view param, const std::string& value) {
        AnalyticsManager::SendCustom(name, param, value, true);
    });
    return true;
}();

} // namespace

REGISTER(AnalyticsManager);

void AnalyticsManager::Initialize() {
    AnalyticsManager& manager = Instance();
    // The exchange sets the flag and returns its old value, so only the first call reads the
    // language.
    if (!std::exchange(manager.isInitialize, true)) manager.m_language = Device::Current().language;
}

void AnalyticsManager::SendCustom(std::string_view eventName, std::string_view param, std::string value, bool isCount) {
    SendToBoth(eventName, param, std::move(value));
    if (isCount) Instance().Count();
}

void AnalyticsManager::SendCustom(std::string_view eventName, std::string_view param, int value) {
    SendToBoth(eventName, param, value);
    Instance().Count();
}

// The platform gets one event for each parameter, with a number turned into text, so 3 goes out as
// "3". The engine gets a single event with the values in their own types. Together they count as
// one event, however many parameters there are.
void AnalyticsManager::SendCustom(std::string_view eventName, const Parameters& parameters) {
    for (const auto& [param, value] : parameters)
        SendToPlatform(eventName, param, value.Get<std::string>() ? value : value.Dump());
    SendToEngine(eventName, Json::Object(parameters));
    Instance().Count();
}

void AnalyticsManager::SendCustom_Item(std::string_view eventName, std::string_view param, const Grants& grants) {
    if (grants.empty()) return;
    Json counts;
    for (const auto& [id, count] : grants) {
        // An id may occur more than once, and Set alone would keep only the last count. Grants of
        // 2 and then 3 of one id reach the engine as 5, but the platform as separate entries.
        const Json* earlier = counts.Find(std::to_string(id));
        counts.Set(std::to_string(id), count + (earlier ? *earlier->Get<int64_t>() : 0));
        for (std::string& entry : EntriesOfGrant(id, count)) SendToPlatform(eventName, param, std::move(entry));
    }
    SendToEngine(param, counts);
    Instance().Count();
}

void AnalyticsManager::SendTotalEvent(std::string_view eventName, std::string_view param, int value) {
    if (eventName.find("ads") != eventName.npos && GameManager::ACCOUNT::ADS() > 0) return;
    SendCustom(eventName, param, value);
}

void AnalyticsManager::SendTotalEvent(std::string_view eventName, std::string_view param, std::string value) {
    SendCustom(eventName, param, std::move(value), true);
}

std::string AnalyticsManager::AddString(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string text;
    for (const auto& [key, value] : entries) text += fmt::format("/{}:{}", key, value);
    return text;
}

void AnalyticsManager::Count() {
    const Date now = Clock::Uptime();
    // A default Date means that no count has begun, so the clock starts at the first counted
    // event, not at launch.
    if (dtCount == Date()) dtCount = now;
    // Events 1 to 47 stop here. The 48th sends the report with isCount false: nCount is reset only
    // afterwards, so a counted report would enter Count again without end.
    if (++nCount < kEventsInReport) return;
    // The name so gets its prefix twice, which is how the reports know it.
    SendCustom(Prefixed("minute"), "event_count_48", fmt::to_string((now - dtCount).TotalMinutes()), false);
    nCount = 0;
    // The next span starts at this event, so no time between two reports is lost.
    dtCount = now;
}

} // namespace game
