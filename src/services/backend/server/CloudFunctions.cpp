#include "services/backend/server/CloudFunctions.h"

#include "engine/crypto/Digest.h"
#include "services/backend/server/Refusal.h"
#include "services/backend/server/UploadBounds.h"

namespace services {

using engine::Json;

namespace {

constexpr const char* kSuccess = "0";
constexpr const char* kOutdated = "1";
constexpr int kGiftIdBytes = 8;

/// A function that keeps each of its arguments as the entry of the same name.
struct Upload {
    std::string_view function;
    std::vector<std::string> numbers;
    /// Each holds a JSON document.
    std::vector<std::string> records;
    std::vector<std::string> texts;
    /// Numbers, records and texts that newer games add to an older function: kept when they come, and not asked of an
    /// older game.
    std::vector<std::string> added = {};
};

const Upload kUploads[] = {
    {"ApplyAccountInfo", {"lv", "exp", "coin", "cash", "premiumCash"}, {}, {"openStory"}},
    {"ApplyItemInfo", {}, {"itemKeyList", "listItemInfo"}},
    {"ApplyTalentInfo", {"talentLevel"}, {"listTalent"}},
    {"ApplyChapterInfo", {"chapterNormal", "chapterHard"}, {"chatperData"}},
    {"ApplyQuestInfo", {}, {"questData"}},
    {"ApplyQuestDay", {"questDay"}, {}, {"questDate"}, {"questDate"}},
    {"ApplyBox", {}, {"boxData"}},
    {"ApplyShopItem",
     {"shopItemResetDay"},
     {"shopItemData", "shopAdsData", "shopFreeBoxData"},
     {"shopItemResetDate"},
     {"shopItemResetDay", "shopItemResetDate", "shopAdsData", "shopFreeBoxData"}},
    {"ApplyShopMileage_Summon", {}, {"shopSummonMileageData"}},
    {"ApplyShopMileage_Item", {}, {"shopItemMileageData"}},
    {"ApplyMail", {}, {"mailData", "pushGiftsHeld"}, {"mailKey"}, {"pushGiftsHeld"}},
    {"ApplySpecialPackage", {}, {"specialPackageData"}},
    {"ApplyPackage", {}, {"packageData"}},
    {"ApplyPass", {}, {"passData"}},
    {"ApplyEnergy",
     {"energy", "energyBuyCount", "energyAdsCount"},
     {},
     {"energyTime", "energyBuyTime"},
     {"energyBuyCount", "energyAdsCount", "energyBuyTime"}},
    {"ApplyAttend", {}, {"attendData"}},
    {"ApplyDron", {}, {"dronData"}},
    {"ApplyEvent", {}, {"eventData"}},
    {"ApplyCharEnhance", {}, {"charEnhanceData"}},
    {"ApplyWanted", {"wantedDay"}, {"wantedData"}, {"wantedDate"}, {"wantedDate"}},
    {"ApplyEventDungeon", {}, {"eventDungeonData"}},
    {"ApplyPointOfChurnData", {}, {"pointOfChurn"}},
    {"ApplyTutorial", {}, {"tutorialLobby", "tutorialBattle"}},
};

int64_t Number(std::string_view function, const Json& arguments, const std::string& name) {
    return UploadBounds::Number(function, name, Required<int64_t>(arguments, name));
}

const std::string& Text(std::string_view function, const Json& arguments, const std::string& name) {
    const std::string& text = Required<std::string>(arguments, name);
    UploadBounds::Entry(function, name, text);
    return text;
}

const std::string& Record(std::string_view function, const Json& arguments, const std::string& name) {
    const std::string& text = Text(function, arguments, name);
    ParseUntrusted(text);
    return text;
}

PlayerDatabase::Entries EntriesOf(const Upload& upload, const Json& arguments) {
    const auto left = [&](const std::string& name) {
        return !arguments.Find(name) && std::ranges::count(upload.added, name) > 0;
    };
    PlayerDatabase::Entries entries;
    for (const std::string& name : upload.numbers) {
        if (!left(name)) entries.emplace_back(name, std::to_string(Number(upload.function, arguments, name)));
    }
    for (const std::string& name : upload.records) {
        if (!left(name)) entries.emplace_back(name, Record(upload.function, arguments, name));
    }
    for (const std::string& name : upload.texts) {
        if (!left(name)) entries.emplace_back(name, Text(upload.function, arguments, name));
    }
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
    if (function == "ConfirmPushData") return ConfirmPushData(arguments);
    if (function == "ApplyMissionInfo2") {
        return Store({{UploadBounds::MissionEntry(Required<int64_t>(arguments, "missionKey")),
                       Record(function, arguments, "missionData")}});
    }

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

// A gift is sent again at every call until the game confirms that it has saved the gift's mail, so that one lost on the
// way, or in a game that was killed, comes again. The game makes no second mail of a gift that it holds.
Json CloudFunctions::GetPushData() {
    Json::Array gifts;
    m_database.Transaction([&] {
        for (const auto& [row, text] : m_database.ReadGifts(m_player)) {
            std::optional<Json> gift = Json::Parse(text);
            if (!gift) continue;
            // The game confirms a gift by its id.
            if (gift->Text("uniqueIndex").empty()) {
                gift->Set("uniqueIndex", engine::SecureRandomHex(kGiftIdBytes));
                m_database.ReplaceGift(m_player, row, gift->Dump());
            }
            gifts.push_back(std::move(*gift));
        }
    });
    return Json::Object({{"result", kSuccess}, {"listData", std::move(gifts)}});
}

/// Drops the player's gifts of the ids in "listUniqueIndex". An id that is gone already is no fault, as the game sends
/// its ids again until it hears that they have been dropped.
Json CloudFunctions::ConfirmPushData(const Json& arguments) {
    std::set<std::string, std::less<>> confirmed;
    for (const Json& id : Required<Json::Array>(arguments, "listUniqueIndex")) {
        const std::string* text = id.Get<std::string>();
        if (!text) throw Refusal(ErrorCode::InvalidParams, "A gift's id is a text.");
        confirmed.insert(*text);
    }
    m_database.Transaction([&] {
        for (const auto& [row, text] : m_database.ReadGifts(m_player)) {
            const std::optional<Json> gift = Json::Parse(text);
            if (gift && confirmed.contains(gift->Text("uniqueIndex"))) m_database.RemoveGift(m_player, row);
        }
    });
    return Result(kSuccess);
}

Json CloudFunctions::Store(const PlayerDatabase::Entries& entries) {
    m_database.Transaction([&] {
        const size_t before = m_database.BytesOf(m_player);
        for (const auto& [key, value] : entries) m_database.WriteEntry(m_player, key, value);
        UploadBounds::Player(before, m_database.BytesOf(m_player));
    });
    return Result(kSuccess);
}

} // namespace services
