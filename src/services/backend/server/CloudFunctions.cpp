/*
 * Runs one named function for one player and answers with a JSON object. `Run` sends the few
 * functions with code of their own to their methods, and treats other names as uploads described
 * by the tables in Wire.h: `EntriesOf` checks the arguments and turns them into named texts, and
 * `Store` writes those in one transaction. Waiting gifts take two calls, `GetPushData` to hand
 * them out and `ConfirmPushData` to drop them. `BackendServer` makes a new object for each call,
 * so what lasts between calls is in the database.
 */
#include "services/backend/server/CloudFunctions.h"

#include "engine/crypto/Digest.h"
#include "services/backend/Wire.h"
#include "services/backend/server/Refusal.h"
#include "services/backend/server/UploadBounds.h"

namespace services {

using engine::Json;

namespace {

constexpr const char* kSuccess = "0";
constexpr const char* kOutdated = "1";
constexpr int kGiftIdBytes = 8;

int64_t Number(std::string_view function, const Json& arguments, const std::string& name) {
    return UploadBounds::Number(function, name, Required<int64_t>(arguments, name));
}

const std::string& Text(std::string_view function, const Json& arguments, const std::string& name) {
    const std::string& text = Required<std::string>(arguments, name);
    UploadBounds::Entry(function, name, text);
    return text;
}

// The parse is only a check and its result is dropped: the text is kept exactly as the game sent
// it.
const std::string& Record(std::string_view function, const Json& arguments, const std::string& name) {
    const std::string& text = Text(function, arguments, name);
    ParseUntrusted(text);
    return text;
}

PlayerDatabase::Entries EntriesOf(const wire::Upload& upload, const Json& arguments) {
    PlayerDatabase::Entries entries;
    for (const wire::Field& field : upload.fields) {
        const std::string name(field.name);
        // A skipped field makes no entry, so `Store` leaves the player's earlier value as it was.
        // `ApplyQuestDay` without `questDate` writes `questDay` alone.
        if (field.added && !arguments.Find(name)) continue;
        switch (field.form) {
            case wire::Form::Number:
                // Numbers are kept as decimal text, like the other entries: 120 becomes "120".
                entries.emplace_back(name, std::to_string(Number(upload.function, arguments, name)));
                break;
            case wire::Form::Record: entries.emplace_back(name, Record(upload.function, arguments, name)); break;
            case wire::Form::Text: entries.emplace_back(name, Text(upload.function, arguments, name)); break;
        }
    }
    return entries;
}

Json Result(std::string result) {
    return Json::Object({{std::string(wire::kResult), std::move(result)}});
}

} // namespace

CloudFunctions::CloudFunctions(PlayerDatabase& database, std::string player, std::string minimumVersion)
    : m_database(database), m_player(std::move(player)), m_minimumVersion(std::move(minimumVersion)) {}

// Nothing for an unknown name, which `BackendServer::RunFunction` reports to the game as a script
// error.
std::optional<Json> CloudFunctions::Run(const std::string& function, const Json& arguments) {
    if (function == wire::VersionCheck::kName) return VersionCheck(arguments);
    if (function == wire::GetServerVersion::kName)
        return Result(m_minimumVersion.empty() ? kSuccess : m_minimumVersion);
    if (function == wire::GetUserAllData::kName) return GetUserAllData();
    if (function == wire::GetPushData::kName) return GetPushData();
    if (function == wire::ConfirmPushData::kName) return ConfirmPushData(arguments);
    using wire::ApplyMissionInfo2;
    // This has to come before `FindUpload`, which knows this function too. The general path would
    // keep the entries "missionKey" and "missionData", and each stage group would overwrite the
    // one before.
    if (function == ApplyMissionInfo2::kName) {
        return Store({{UploadBounds::MissionEntry(Required<int64_t>(arguments, ApplyMissionInfo2::missionKey.name)),
                       Record(function, arguments, std::string(ApplyMissionInfo2::missionData.name))}});
    }

    const wire::Upload* upload = wire::FindUpload(function);
    if (!upload) return std::nullopt;
    return Store(EntriesOf(*upload, arguments));
}

Json CloudFunctions::VersionCheck(const Json& arguments) const {
    return Result(IsOlder(Required<std::string>(arguments, wire::VersionCheck::version), m_minimumVersion) ? kOutdated
                                                                                                           : kSuccess);
}

// Each value is wrapped in an object of its own and stays a text, even for a number: {"Data":
// {"coin": {"Value": "120"}}}.
Json CloudFunctions::GetUserAllData() {
    Json data = Json::Object();
    for (auto& [key, value] : m_database.ReadEntries(m_player))
        data.Set(key, Json::Object({{std::string(wire::GetUserAllData::Value), std::move(value)}}));
    return Json::Object({{std::string(wire::GetUserAllData::Data), std::move(data)}});
}

// A gift is sent again at every call until the game confirms that it has saved the gift's mail, so that one lost on the
// way, or in a game that was killed, comes again. The game makes no second mail of a gift that it holds.
Json CloudFunctions::GetPushData() {
    Json::Array gifts;
    m_database.Transaction([&] {
        for (const auto& [row, text] : m_database.ReadGifts(m_player)) {
            std::optional<Json> gift = Json::Parse(text);
            // A gift whose text does not parse is passed over, and its row stays in the database.
            if (!gift) continue;
            // The game confirms a gift by its id.
            if (gift->Text(wire::GetPushData::uniqueIndex).empty()) {
                gift->Set(wire::GetPushData::uniqueIndex, engine::SecureRandomHex(kGiftIdBytes));
                // The new id is written back before the gift goes out. Otherwise each call would
                // make up another id, and `ConfirmPushData` would find no stored gift with the one
                // the game sends.
                m_database.ReplaceGift(m_player, row, gift->Dump());
            }
            gifts.push_back(std::move(*gift));
        }
    });
    return Json::Object(
        {{std::string(wire::kResult), kSuccess}, {std::string(wire::GetPushData::listData), std::move(gifts)}});
}

/// Drops the player's gifts of the ids listed. An id that is gone already is no fault, as the game sends
/// its ids again until it hears that they have been dropped.
Json CloudFunctions::ConfirmPushData(const Json& arguments) {
    // The whole list is read before the transaction begins, so an id that is no text refuses the
    // call before any gift is dropped. The set makes an id listed twice count once.
    std::set<std::string, std::less<>> confirmed;
    for (const Json& id : Required<Json::Array>(arguments, wire::ConfirmPushData::listUniqueIndex)) {
        const std::string* text = id.Get<std::string>();
        if (!text) throw Refusal(ErrorCode::InvalidParams, "A gift's id is a text.");
        confirmed.insert(*text);
    }
    m_database.Transaction([&] {
        for (const auto& [row, text] : m_database.ReadGifts(m_player)) {
            const std::optional<Json> gift = Json::Parse(text);
            if (gift && confirmed.contains(gift->Text(wire::GetPushData::uniqueIndex)))
                m_database.RemoveGift(m_player, row);
        }
    });
    return Result(kSuccess);
}

Json CloudFunctions::Store(const PlayerDatabase::Entries& entries) {
    m_database.Transaction([&] {
        const size_t before = m_database.BytesOf(m_player);
        for (const auto& [key, value] : entries) m_database.WriteEntry(m_player, key, value);
        // The new total is known only after the writes, since an entry may replace a longer or
        // shorter one. The check stays inside the transaction, so that a refusal keeps none of the
        // entries.
        UploadBounds::Player(before, m_database.BytesOf(m_player));
    });
    return Result(kSuccess);
}

} // namespace services
