#pragma once

#include "app/Singleton.h"
#include "engine/json/Json.h"
#include "engine/time/Date.h"

namespace game {

/// Reports what happens in the game to both analytics services, under names that begin with `m_version`. After every 48
/// counted events it also reports how many minutes they took.
class AnalyticsManager final : public SingletonDontDestroyed<AnalyticsManager> {
    COMPONENT(AnalyticsManager, SingletonDontDestroyed<AnalyticsManager>);

public:
    static constexpr std::string_view m_version = "beta_";

    /// Names and values, which are texts or numbers: `{{"chapter", 3}, {"mode", "hard"}}`.
    using Parameters = Json::Members;
    /// Grant ids and their counts.
    using Grants = std::vector<std::pair<int, int>>;

    /// Events may be sent before this, too.
    static void Initialize();
    static bool CheckOptInValue() { return false; }

    static void SendCustom(std::string_view eventName, std::string_view param, std::string value, bool isCount);
    static void SendCustom(std::string_view eventName, std::string_view param, int value);
    static void SendCustom(std::string_view eventName, const Parameters& parameters);
    /// Sends nothing for no grants.
    static void SendCustom_Item(std::string_view eventName, std::string_view param, const Grants& grants);
    /// Sends no event whose name contains "ads" once ads are removed.
    static void SendTotalEvent(std::string_view eventName, std::string_view param, int value);
    static void SendTotalEvent(std::string_view eventName, std::string_view param, std::string value);

    /// Packs several values into one: "/key:value/key:value".
    static std::string AddString(const std::vector<std::pair<std::string, std::string>>& entries);

private:
    void Count();

    bool isInitialize = false;
    std::string m_language;
    /// The uptime clock when the present count began.
    Date dtCount;
    int nCount = 0;
};

} // namespace game
