#include "services/backend/server/CloudFunctions.h"

#include "services/backend/server/Refusal.h"

namespace services {

using engine::Json;

namespace {

constexpr const char* kSuccess = "0";
constexpr const char* kOutdated = "1";
/// Far more than a real player has. It bounds what made-up mission keys can pile up.
constexpr int kMostEntries = 500;

/// A function that keeps each of its arguments as the entry of the same name.
struct Upload {
    std::string_view function;
    std::vector<std::string> numbers;
    /// Each holds a JSON document.
    std::vector<std::string> records;
    std::vector<std::string> texts;
};

const Upload kUploads[] = {
    {"ApplyAccountInfo", {"lv", "exp", "coin", "cash", "premiumCash"}, {}, {"openStory"}},
    {"ApplyItemInfo", {}, {"itemKeyList", "listItemInfo"}},
    {"ApplyTalentInfo", {"talentLevel"}, {"listTalent"}},
    {"ApplyChapterInfo", {"chapterNormal", "chapterHard"}, {"chatperData"}},
    {"ApplyQuestInfo", {}, {"questData"}},
    {"ApplyQuestDay", {"questDay"}},
    {"ApplyBox", {}, {"boxData"}},
    {"ApplyShopItem", {}, {"shopItemData"}},
    {"ApplyShopMileage_Summon", {}, {"shopSummonMileageData"}},
    {"ApplyShopMileage_Item", {}, {"shopItemMileageData"}},
    {"ApplyMail", {}, {"mailData"}, {"mailKey"}},
    {"ApplySpecialPackage", {}, {"specialPackageData"}},
    {"ApplyPackage", {}, {"packageData"}},
    {"ApplyPass", {}, {"passData"}},
    {"ApplyEnergy", {"energy"}, {}, {"energyTime"}},
    {"ApplyAttend", {}, {"attendData"}},
    {"ApplyDron", {}, {"dronData"}},
    {"ApplyEvent", {}, {"eventData"}},
    {"ApplyCharEnhance", {}, {"charEnhanceData"}},
    {"ApplyWanted", {"wantedDay"}, {"wantedData"}},
    {"ApplyEventDungeon", {}, {"eventDungeonData"}},
    {"ApplyPointOfChurnData", {}, {"pointOfChurn"}},
};

std::string Number(const Json& arguments, const std::string& name) {
    const int64_t number = Required<int64_t>(arguments, name);
    if (!std::in_range<int32_t>(number)) throw Refusal(ErrorCode::InvalidParams, name + " is out of range.");
    return std::to_string(number);
}

const std::string& Record(const Json& arguments, const std::string& name) {
    const std::string& text = Required<std::string>(arguments, name);
    ParseUntrusted(text);
    return text;
}

PlayerDatabase::Entries EntriesOf(const Upload& upload, const Json& arguments) {
    PlayerDatabase::Entries entries;
    for (const std::string& name : upload.numbers) entries.emplace_back(name, Number(arguments, name));
    for (const std::string& name : upload.records) entries.emplace_back(name, Record(arguments, name));
    for (const std::string& name : upload.texts) entries.emplace_back(name, Required<std::string>(arguments, name));
    return entries;
}

Json Result(std::string result) {
    return Json::Object({{"result", std::move(result)}});
}

} // namespace

CloudFunctions::CloudFunctions(PlayerDatabase& database, std::string player, std::string minimumVersion)
    : m_database(database), m_player(std::move(player)), m_minimumVersion(std::move(minimumVersion)) {}

std::optional<Json> CloudFunctions::Run(const std::string& function, const Json& arguments) {
    if (function == "VersionCheck") return VersionCheck(arguments);
    if (function == "GetServerVersion") return Result(m_minimumVersion.empty() ? kSuccess : m_minimumVersion);
    if (function == "GetUserAllData") return GetUserAllData();
    if (function == "GetPushData") return GetPushData();
    if (function == "ApplyMissionInfo2")
        return Store({{"missionData_" + Number(arguments, "missionKey"), Record(arguments, "missionData")}});

    const Upload* upload = std::ranges::find(kUploads, function, &Upload::function);
    if (upload == std::end(kUploads)) return std::nullopt;
    return Store(EntriesOf(*upload, arguments));
}

Json CloudFunctions::VersionCheck(const Json& arguments) const {
    return Result(IsOlder(Required<std::string>(arguments, "version"), m_minimumVersion) ? kOutdated : kSuccess);
}

Json CloudFunctions::GetUserAllData() {
    Json data = Json::Object();
    for (auto& [key, value] : m_database.ReadEntries(m_player))
        data.Set(key, Json::Object({{"Value", std::move(value)}}));
    return Json::Object({{"Data", std::move(data)}});
}

Json CloudFunctions::GetPushData() {
    Json::Array gifts;
    for (const std::string& text : m_database.TakeGifts(m_player)) {
        if (std::optional<Json> gift = Json::Parse(text)) gifts.push_back(std::move(*gift));
    }
    return Json::Object({{"result", kSuccess}, {"listData", std::move(gifts)}});
}

Json CloudFunctions::Store(const PlayerDatabase::Entries& entries) {
    m_database.Transaction([&] {
        for (const auto& [key, value] : entries) m_database.WriteEntry(m_player, key, value);
        if (m_database.CountEntries(m_player) > kMostEntries)
            throw Refusal(ErrorCode::RequestTooLarge, "The player has too many entries.");
    });
    return Result(kSuccess);
}

} // namespace services
