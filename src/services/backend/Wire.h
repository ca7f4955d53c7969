#pragma once

#include <span>
#include <string>
#include <string_view>

#include <fmt/format.h>

// The names that the game and its backend speak, each spelled here and nowhere else: the operations and their members,
// and the functions that the game runs on the backend with their arguments and forms. The server's checks and the
// game's declaration of its records (online/SyncedRecords.cpp) both read them here, so neither side can rename one
// alone. They are the upload format that stored copies and older games hold: add to them, never rename.

namespace services::wire {

/// The form in which a function's argument goes up and the backend keeps it.
enum class Form {
    Number, ///< an int, never negative
    Record, ///< the text of a JSON document
    Text,
};

struct Field {
    std::string_view name;
    Form form = Form::Text;
    /// Added by newer games to an older function: kept when it comes, and not asked of an older game.
    bool added = false;
};

/// A function that keeps each of its fields as the player's entry of the same name.
struct Upload {
    std::string_view function;
    std::span<const Field> fields;

    const Field* Find(std::string_view name) const {
        for (const Field& field : fields) {
            if (field.name == name) return &field;
        }
        return nullptr;
    }
};

#define WIRE_NAME(name) static constexpr std::string_view name = #name;
#define WIRE_FUNCTION(Name) static constexpr std::string_view kName = #Name;
#define WIRE_FIELD(name, form) static constexpr Field name{#name, Form::form};
#define WIRE_ADDED(name, form) static constexpr Field name{#name, Form::form, true};

// What every reply is wrapped in: "data" with what the operation answers, or the error's "code", its name, "message"
// and, for a request turned away for the server's load, "retryAfter".
struct Reply {
    WIRE_NAME(data)
    WIRE_NAME(code)
    /// The code's name.
    WIRE_NAME(error)
    WIRE_NAME(message)
    WIRE_NAME(retryAfter)
};

// The operations, each a `Call::operation`.

struct Login {
    static constexpr std::string_view kName = "login";
    WIRE_NAME(kind)
    WIRE_NAME(secret)
    WIRE_NAME(titleId)
    WIRE_NAME(createAccount)
    // The reply's.
    WIRE_NAME(playerId)
    WIRE_NAME(ticket)
};

/// With the members of `Login` that name the credential.
struct Link {
    static constexpr std::string_view kName = "link";
    WIRE_NAME(force)
};

struct Time {
    static constexpr std::string_view kName = "time";
    WIRE_NAME(time)
};

/// Runs one of the functions below.
struct RunFunction {
    static constexpr std::string_view kName = "function";
    WIRE_NAME(function)
    WIRE_NAME(arguments)
    WIRE_NAME(recordEvent)
    // The reply's: the function's "value", or a "scriptError" with its "error", "message" and "stackTrace".
    WIRE_NAME(value)
    WIRE_NAME(scriptError)
    WIRE_NAME(error)
    WIRE_NAME(stackTrace)
};

// The functions. Each answers an object; most of them with a "result", "0" for success.

inline constexpr std::string_view kResult = "result";

struct VersionCheck {
    WIRE_FUNCTION(VersionCheck)
    WIRE_NAME(version)
    WIRE_NAME(pf)
};

/// With `VersionCheck::pf`.
struct GetServerVersion {
    WIRE_FUNCTION(GetServerVersion)
};

/// Answers "Data", each of the player's entries by name, each as an object with its "Value".
struct GetUserAllData {
    WIRE_FUNCTION(GetUserAllData)
    WIRE_NAME(Data)
    WIRE_NAME(Value)
};

/// Answers "listData", the gifts that wait, each with its "uniqueIndex".
struct GetPushData {
    WIRE_FUNCTION(GetPushData)
    WIRE_NAME(accountID)
    WIRE_NAME(listData)
    WIRE_NAME(uniqueIndex)
};

struct ConfirmPushData {
    WIRE_FUNCTION(ConfirmPushData)
    WIRE_NAME(listUniqueIndex)
};

// The uploads: each keeps its fields as the entries of their names, but `ApplyMissionInfo2`.

struct ApplyAccountInfo {
    WIRE_FUNCTION(ApplyAccountInfo)
    WIRE_FIELD(lv, Number)
    WIRE_FIELD(exp, Number)
    WIRE_FIELD(coin, Number)
    WIRE_FIELD(cash, Number)
    WIRE_FIELD(premiumCash, Number)
    WIRE_FIELD(openStory, Text)
    static constexpr Field kFields[] = {lv, exp, coin, cash, premiumCash, openStory};
};

/// An entry that no upload carries: the backend's operators set it.
struct SetByOperators {
    /// Above 0 once ads are removed.
    WIRE_FIELD(ads, Number)
};

struct ApplyItemInfo {
    WIRE_FUNCTION(ApplyItemInfo)
    WIRE_FIELD(itemKeyList, Record)
    WIRE_FIELD(listItemInfo, Record)
    static constexpr Field kFields[] = {itemKeyList, listItemInfo};
};

struct ApplyTalentInfo {
    WIRE_FUNCTION(ApplyTalentInfo)
    WIRE_FIELD(talentLevel, Number)
    WIRE_FIELD(listTalent, Record)
    static constexpr Field kFields[] = {talentLevel, listTalent};
};

struct ApplyChapterInfo {
    WIRE_FUNCTION(ApplyChapterInfo)
    WIRE_FIELD(chatperData, Record)
    WIRE_FIELD(chapterNormal, Number)
    WIRE_FIELD(chapterHard, Number)
    WIRE_ADDED(newChapter, Number)
    WIRE_ADDED(newChapterGift, Number)
    static constexpr Field kFields[] = {chatperData, chapterNormal, chapterHard, newChapter, newChapterGift};
};

/// Kept as the one entry of the stage group that `missionKey` names, `Entry(group)`.
struct ApplyMissionInfo2 {
    WIRE_FUNCTION(ApplyMissionInfo2)
    WIRE_FIELD(missionKey, Number)
    WIRE_FIELD(missionData, Record)
    static constexpr Field kFields[] = {missionKey, missionData};

    static std::string Entry(int64_t stageGroup) { return fmt::format("{}_{}", missionData.name, stageGroup); }
};

struct ApplyQuestInfo {
    WIRE_FUNCTION(ApplyQuestInfo)
    WIRE_FIELD(questData, Record)
    static constexpr Field kFields[] = {questData};
};

struct ApplyQuestDay {
    WIRE_FUNCTION(ApplyQuestDay)
    WIRE_FIELD(questDay, Number)
    WIRE_ADDED(questDate, Text)
    static constexpr Field kFields[] = {questDay, questDate};
};

struct ApplyBox {
    WIRE_FUNCTION(ApplyBox)
    WIRE_FIELD(boxData, Record)
    static constexpr Field kFields[] = {boxData};
};

struct ApplyShopItem {
    WIRE_FUNCTION(ApplyShopItem)
    WIRE_FIELD(shopItemData, Record)
    WIRE_ADDED(shopItemResetDay, Number)
    WIRE_ADDED(shopItemResetDate, Text)
    WIRE_ADDED(shopAdsData, Record)
    WIRE_ADDED(shopFreeBoxData, Record)
    static constexpr Field kFields[] = {shopItemData, shopItemResetDay, shopItemResetDate, shopAdsData,
                                        shopFreeBoxData};
};

struct ApplyShopMileage_Summon {
    WIRE_FUNCTION(ApplyShopMileage_Summon)
    WIRE_FIELD(shopSummonMileageData, Record)
    static constexpr Field kFields[] = {shopSummonMileageData};
};

struct ApplyShopMileage_Item {
    WIRE_FUNCTION(ApplyShopMileage_Item)
    WIRE_FIELD(shopItemMileageData, Record)
    static constexpr Field kFields[] = {shopItemMileageData};
};

struct ApplyMail {
    WIRE_FUNCTION(ApplyMail)
    WIRE_FIELD(mailKey, Text)
    WIRE_FIELD(mailData, Record)
    WIRE_ADDED(pushGiftsHeld, Record)
    static constexpr Field kFields[] = {mailKey, mailData, pushGiftsHeld};
};

struct ApplySpecialPackage {
    WIRE_FUNCTION(ApplySpecialPackage)
    WIRE_FIELD(specialPackageData, Record)
    static constexpr Field kFields[] = {specialPackageData};
};

struct ApplyPackage {
    WIRE_FUNCTION(ApplyPackage)
    WIRE_FIELD(packageData, Record)
    static constexpr Field kFields[] = {packageData};
};

struct ApplyPass {
    WIRE_FUNCTION(ApplyPass)
    WIRE_FIELD(passData, Record)
    static constexpr Field kFields[] = {passData};
};

struct ApplyEnergy {
    WIRE_FUNCTION(ApplyEnergy)
    WIRE_FIELD(energyTime, Text)
    WIRE_FIELD(energy, Number)
    WIRE_ADDED(energyBuyTime, Text)
    WIRE_ADDED(energyBuyCount, Number)
    WIRE_ADDED(energyAdsCount, Number)
    static constexpr Field kFields[] = {energyTime, energy, energyBuyTime, energyBuyCount, energyAdsCount};
};

struct ApplyAttend {
    WIRE_FUNCTION(ApplyAttend)
    WIRE_FIELD(attendData, Record)
    static constexpr Field kFields[] = {attendData};
};

struct ApplyDron {
    WIRE_FUNCTION(ApplyDron)
    WIRE_FIELD(dronData, Record)
    static constexpr Field kFields[] = {dronData};
};

struct ApplyEvent {
    WIRE_FUNCTION(ApplyEvent)
    WIRE_FIELD(eventData, Record)
    static constexpr Field kFields[] = {eventData};
};

struct ApplyCharEnhance {
    WIRE_FUNCTION(ApplyCharEnhance)
    WIRE_FIELD(charEnhanceData, Record)
    static constexpr Field kFields[] = {charEnhanceData};
};

struct ApplyWanted {
    WIRE_FUNCTION(ApplyWanted)
    WIRE_FIELD(wantedData, Record)
    WIRE_FIELD(wantedDay, Number)
    WIRE_ADDED(wantedDate, Text)
    static constexpr Field kFields[] = {wantedData, wantedDay, wantedDate};
};

struct ApplyTutorial {
    WIRE_FUNCTION(ApplyTutorial)
    WIRE_FIELD(tutorialLobby, Record)
    WIRE_FIELD(tutorialBattle, Record)
    static constexpr Field kFields[] = {tutorialLobby, tutorialBattle};
};

struct ApplyPointOfChurnData {
    WIRE_FUNCTION(ApplyPointOfChurnData)
    WIRE_FIELD(pointOfChurn, Record)
    static constexpr Field kFields[] = {pointOfChurn};
};

struct ApplyEventDungeon {
    WIRE_FUNCTION(ApplyEventDungeon)
    WIRE_FIELD(eventDungeonData, Record)
    static constexpr Field kFields[] = {eventDungeonData};
};

#undef WIRE_NAME
#undef WIRE_FUNCTION
#undef WIRE_FIELD
#undef WIRE_ADDED

template <class Function>
constexpr Upload UploadOf() {
    return {Function::kName, Function::kFields};
}

/// Every upload.
inline constexpr Upload kUploads[] = {
    UploadOf<ApplyAccountInfo>(),
    UploadOf<ApplyItemInfo>(),
    UploadOf<ApplyTalentInfo>(),
    UploadOf<ApplyChapterInfo>(),
    UploadOf<ApplyMissionInfo2>(),
    UploadOf<ApplyQuestInfo>(),
    UploadOf<ApplyQuestDay>(),
    UploadOf<ApplyBox>(),
    UploadOf<ApplyShopItem>(),
    UploadOf<ApplyShopMileage_Summon>(),
    UploadOf<ApplyShopMileage_Item>(),
    UploadOf<ApplyMail>(),
    UploadOf<ApplySpecialPackage>(),
    UploadOf<ApplyPackage>(),
    UploadOf<ApplyPass>(),
    UploadOf<ApplyEnergy>(),
    UploadOf<ApplyAttend>(),
    UploadOf<ApplyDron>(),
    UploadOf<ApplyEvent>(),
    UploadOf<ApplyCharEnhance>(),
    UploadOf<ApplyWanted>(),
    UploadOf<ApplyTutorial>(),
    UploadOf<ApplyPointOfChurnData>(),
    UploadOf<ApplyEventDungeon>(),
};

/// Nothing for a function that is no upload.
inline const Upload* FindUpload(std::string_view function) {
    for (const Upload& upload : kUploads) {
        if (upload.function == function) return &upload;
    }
    return nullptr;
}

} // namespace services::wire
