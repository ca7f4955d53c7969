// The uploads. They read the store, not the records in memory, so that one which has not been loaded yet cannot go up
// empty. UserDataMerge.cpp reads what they send.

#include "account/Account.h"
#include "account/CDBCharEnhance.h"
#include "account/CDBItem.h"
#include "account/CDBMail.h"
#include "account/Chapter.h"
#include "account/CheckedPrefs.h"
#include "account/Energy.h"
#include "account/PointOfChurn.h"
#include "account/ShopRecords.h"
#include "account/Talent.h"
#include "account/events/CDBDron.h"
#include "account/events/CDBEvent.h"
#include "account/events/CDBWanted.h"
#include "account/events/EventDungeon.h"
#include "account/missions/CDBMission.h"
#include "account/passes/CDBAttendance.h"
#include "account/passes/CDBPass.h"
#include "account/passes/CDBSpecialPackage.h"
#include "account/quests/CDBQuest.h"
#include "account/quests/QuestManager.h"
#include "app/NetworkBase.h"
#include "data/TableManager.h"
#include "engine/json/Serialize.h"
#include "engine/store/Store.h"
#include "engine/text/Text.h"
#include "online/Reply.h"
#include "online/Request.h"
#include "online/SyncManager.h"

namespace game {
namespace {

using namespace GameManager;

void Send(const std::string& function, Json::Members arguments) {
    Request::Execute(function, Json::Object(std::move(arguments)), Reply::Result);
}

template <class T>
std::string JsonText(const T& value) {
    return ToJsonValue(value).Dump();
}

/// "null" where no record is stored, which makes the backend forget its copy.
std::string RecordOrNull(std::string stored) {
    return Json::Parse(stored) ? std::move(stored) : "null";
}

std::string Plain(std::string_view key) {
    return RecordOrNull(Store::GetString(key));
}

std::string Checked(std::string_view key) {
    return RecordOrNull(CheckedPrefs::GetString(key));
}

Json Describe(const CDBMail& mail) {
    return Json::Object({{"title", mail.Title()},
                         {"body", mail.Body()},
                         {"expireTime", mail.ExpireTime().ToString()},
                         {"listItem", ToJsonValue(mail.ListItem())},
                         {"listItemCount", ToJsonValue(mail.ListItemCount())},
                         {"uniqueIndex", mail.UniqueIndex()},
                         {"randomResultUniqueIndex", mail.RandomResultUniqueIndex()}});
}

} // namespace

void Request::Upload(SYNC_TYPE type) {
    switch (type) {
        case SYNC_TYPE::ACCOUNT: return ApplyAccountInfo();
        case SYNC_TYPE::ITEM: return ApplyItemInfo();
        case SYNC_TYPE::TALENT: return ApplyTalentInfo();
        case SYNC_TYPE::CHAPTER: return ApplyChapterInfo();
        case SYNC_TYPE::MISSION: return ApplyMissionInfo();
        case SYNC_TYPE::QUEST: return ApplyQuestInfo();
        case SYNC_TYPE::MAIL: return ApplyMail();
        case SYNC_TYPE::BOX: return ApplyBox();
        case SYNC_TYPE::SPECIAL_PACKAGE: return ApplySpecialPackage();
        case SYNC_TYPE::PASS: return ApplyPass();
        case SYNC_TYPE::DRON: return ApplyDron();
        case SYNC_TYPE::ENERGY: return ApplyEnergy();
        case SYNC_TYPE::SHOP_ITEM: return ApplyShopItem();
        case SYNC_TYPE::SHOP_MILEAGE_SUMMON: return ApplyShopMileage_Summon();
        case SYNC_TYPE::SHOP_MILEAGE_ITEM: return ApplyShopMileage_Item();
        case SYNC_TYPE::EVENT: return ApplyEvent();
        case SYNC_TYPE::CHAR_ENHANCE: return ApplyCharEnhance();
        case SYNC_TYPE::ATTEND: return ApplyAttend();
        case SYNC_TYPE::POINT_OF_CHURN: return ApplyPointOfChurnData();
        case SYNC_TYPE::QUEST_DAY: return ApplyQuestDay();
        case SYNC_TYPE::WANTED: return ApplyWanted();
        case SYNC_TYPE::EVENT_DUNGEON: return ApplyEventDungeon();
        case SYNC_TYPE::PACKAGE: return ApplyPackage();
        case SYNC_TYPE::RECEIPT: return;
    }
}

void Request::ApplyAccountInfo() {
    Send("ApplyAccountInfo", {{"lv", ACCOUNT::Lv()},
                              {"exp", ACCOUNT::Exp()},
                              {"coin", ACCOUNT::Coin()},
                              {"cash", ACCOUNT::Cash()},
                              {"premiumCash", ACCOUNT::PremiumCash()},
                              {"openStory", ACCOUNT::OpenStory()}});
}

void Request::ApplyItemInfo() {
    const std::string indexes = CheckedPrefs::GetString(CDBItem::TOTAL_LIST_KEY);
    std::vector<NItemData> items;
    for (const int index : ParseInts(indexes, ',')) {
        if (const auto item = CDBItem::Uploaded(index)) items.push_back(*item);
    }
    Send("ApplyItemInfo", {{"itemKeyList", JsonText(indexes)}, {"listItemInfo", JsonText(items)}});
}

void Request::ApplyTalentInfo() {
    std::vector<int> levels;
    for (int talent = 1; talent <= TALENT::kCount; ++talent) levels.push_back(TALENT::GetLevel(talent));
    Send("ApplyTalentInfo", {{"talentLevel", TALENT::Lv()}, {"listTalent", JsonText(levels)}});
}

void Request::ApplyChapterInfo() {
    Send("ApplyChapterInfo", {{"chatperData", Checked(CHAPTER::CHAP_SAVE_NAME)},
                              {"chapterNormal", Store::GetInt("STAGE_CLEAR_NORMAL")},
                              {"chapterHard", Store::GetInt("STAGE_CLEAR_HARD")}});
}

void Request::ApplyMissionInfo(const CDBMission& cdb) {
    Send("ApplyMissionInfo2", {{"missionKey", cdb.stageGroup()}, {"missionData", JsonText(cdb.data)}});
}

void Request::ApplyQuestInfo() {
    std::vector<CDBQuest::JSONClass> quests;
    for (const auto& row : TableManager::_DATA_QUEST()) {
        CDBQuest quest(row.m_UniqueIndex);
        quest.Load();
        quests.push_back(quest.data);
    }
    Send("ApplyQuestInfo", {{"questData", JsonText(quests)}});
}

void Request::ApplyQuestDay() {
    Send("ApplyQuestDay", {{"questDay", Store::GetInt(QuestManager::KEY_DAY)}});
}

void Request::ApplyBox() {
    Send("ApplyBox", {{"boxData", Plain(CDBQuest::KEY_BOX)}});
}

void Request::ApplyShopItem() {
    Send("ApplyShopItem", {{"shopItemData", Plain(ShopItemRecord::KEY)}});
}

void Request::ApplyShopMileage_Summon() {
    Send("ApplyShopMileage_Summon", {{"shopSummonMileageData", Plain(ShopSummonMileageRecord::KEY)}});
}

void Request::ApplyShopMileage_Item() {
    Send("ApplyShopMileage_Item", {{"shopItemMileageData", Plain(ShopItemMileageRecord::KEY)}});
}

void Request::ApplyMail() {
    const std::string indexes = CheckedPrefs::GetString(CDBMail::TOTAL_LIST_KEY);
    Json::Array mails;
    for (const int index : ParseInts(indexes, ',')) {
        CDBMail mail(index);
        mail.Load();
        mails.push_back(Describe(mail));
    }
    Send("ApplyMail", {{"mailKey", indexes}, {"mailData", Json(std::move(mails)).Dump()}});
}

void Request::ApplySpecialPackage() {
    Send("ApplySpecialPackage", {{"specialPackageData", Checked(CDBSpecialPackage::KEY)}});
}

void Request::ApplyPackage() {
    Send("ApplyPackage", {{"packageData", Plain(ShopPackageRecord::KEY)}});
}

void Request::ApplyPass() {
    Send("ApplyPass", {{"passData", Checked(CDBPass::KEY)}});
}

void Request::ApplyEnergy() {
    // Reading the time may write it.
    if (!NetworkBase::isConnect()) return;
    const Date time = ENERGY::EnergyTime();
    Send("ApplyEnergy", {{"energy", ENERGY::Energy()}, {"energyTime", time.ToString()}});
}

void Request::ApplyAttend() {
    Send("ApplyAttend", {{"attendData", Checked(CDBAttendance::KEY)}});
}

void Request::ApplyDron() {
    Send("ApplyDron", {{"dronData", Checked(CDBDron::KEY)}});
}

void Request::ApplyEvent() {
    std::vector<CDBEvent::JSONClass> events;
    for (const auto& row : TableManager::_DATA_EVENT()) {
        const std::string stored = CheckedPrefs::GetString(fmt::format("{}{}", CDBEvent::KEY, row.m_UniqueIndex));
        if (auto event = FromJson<CDBEvent::JSONClass>(stored)) events.push_back(std::move(*event));
    }
    Send("ApplyEvent", {{"eventData", JsonText(events)}});
}

void Request::ApplyCharEnhance() {
    Send("ApplyCharEnhance", {{"charEnhanceData", Checked(CDBCharEnhance::KEY)}});
}

void Request::ApplyWanted() {
    if (CDBWanted::isLock()) return;
    Send("ApplyWanted", {{"wantedData", JsonText(CDBWanted::GetServerData())}, {"wantedDay", CDBWanted::ResetDay()}});
}

void Request::ApplyEventDungeon() {
    Send("ApplyEventDungeon", {{"eventDungeonData", JsonText(EventDungeonInfo())}});
}

void Request::ApplyPointOfChurnData() {
    if (const PointOfChurn* churn = GetPointOfChurn())
        Send("ApplyPointOfChurnData", {{"pointOfChurn", ToJson(*churn)}});
}

} // namespace game
