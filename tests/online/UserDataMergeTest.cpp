/*
 * Checks how the backend's copy of the player's data is merged into the device's store. A test
 * stores what the device holds, through Store or CheckedPrefs, gives Merge the backend's entries,
 * and compares both the store and the uploads that follow. What the device holds normally wins and
 * goes up where the backend differs, and what it lacks is taken without an upload; edited values,
 * rising marks and held gifts have rules of their own. Merge returns the whole of m_uploads, so a
 * test with several cases has to clear the store, the queue and that list between them.
 */
#include "online/UserDataMerge.h"

#include "account/Account.h"
#include "account/CDBItem.h"
#include "account/Chapter.h"
#include "account/CheckedPrefs.h"
#include "account/Energy.h"
#include "account/Talent.h"
#include "data/TableManager.h"
#include "engine/json/Serialize.h"
#include "engine/store/Store.h"
#include "engine/text/Format.h"
#include "engine/text/Text.h"
#include "online/PushGifts.h"
#include "support/AccountTest.h"

namespace game {
namespace {

using namespace GameManager;
using testing::ElementsAre;

class UserDataMergeTest : public AccountTest {
protected:
    /// Merges these entries, and returns the uploads that follow.
    std::vector<SYNC_TYPE> Merge(const std::map<std::string, std::string>& entries) {
        Log::SetEnabled(false);
        // Going online no earlier than this keeps a test's own offline writes from asking for
        // uploads, which would mix with those of the merge.
        GoOnline();
        Json data;
        // The backend wraps each value as text, so coin 400 becomes {"coin":{"Value":"400"}}.
        for (const auto& [name, value] : entries) data.Set(name, Json().Set("Value", value));
        MergeUserData(data);
        // Queued kinds wait for this call; the four seconds then leave time for them to go.
        SyncManager::Instance().StartUpdate();
        RunSeconds(4);
        return m_uploads;
    }
};

// The 500 coins stay against the backend's 400, which is why ACCOUNT goes up. Cash of 0 counts as
// held, so the 9 is not taken, whereas the missing level is. The quest day is equal on both sides
// and causes no upload.
TEST_F(UserDataMergeTest, TheDeviceWinsAndTakesOnlyWhatItLacks) {
    Store::SetInt("ACCOUNT_Coin", 500);
    Store::SetInt("ACCOUNT_Cash", 0);
    Store::SetInt("QUEST_DAY", 5);
    EXPECT_THAT(Merge({{"coin", "400"}, {"cash", "9"}, {"lv", "3"}, {"questDay", "5"}}),
                ElementsAre(SYNC_TYPE::ACCOUNT));
    EXPECT_EQ(Store::GetInt("ACCOUNT_Coin"), 500);
    EXPECT_EQ(Store::GetInt("ACCOUNT_Cash"), 0);
    EXPECT_EQ(Store::GetInt("ACCOUNT_Lv"), 3);
}

TEST_F(UserDataMergeTest, AnEditedValueGivesWayAndBadEntriesAreSkipped) {
    CheckedPrefs::SetInt("talenLevel", 2);
    // Written past CheckedPrefs, so the value no longer agrees with its check and counts as
    // edited: the backend's 4 replaces it.
    Store::SetInt("talenLevel", 99);
    // Broken JSON, a number where a record belongs, null and a list that is no list each leave
    // their key unwritten, and do not keep the sound wantedDay from being taken.
    EXPECT_THAT(Merge({{"talentLevel", "4"},
                       {"chatperData", "{"},
                       {"questData", "[7]"},
                       {"dronData", "null"},
                       {"itemKeyList", "x"},
                       {"wantedDay", "6"}}),
                ElementsAre());
    EXPECT_EQ(CheckedPrefs::GetInt("talenLevel"), 4);
    EXPECT_EQ(Store::GetInt("WANTED_DAY"), 6);
    for (const char* key : {"CHAP_SAVE_NAME", "quest_data_0", "dronData", "item_totalList_A"})
        EXPECT_FALSE(Store::HasKey(key)) << key;
}

// Having the key is what counts, not having something in it: the device's emptied records win over
// the backend's, and both kinds go up so that the backend drops them too.
TEST_F(UserDataMergeTest, WhatWasCollectedDoesNotComeBack) {
    CheckedPrefs::SetString("dronData", "");
    CheckedPrefs::SetString("mail_totalList_A", "");
    EXPECT_THAT(Merge({{"dronData", R"({"index":1})"}, {"mailKey", "4,"}, {"mailData", R"([{"uniqueIndex":4}])"}}),
                ElementsAre(SYNC_TYPE::MAIL, SYNC_TYPE::DRON));
    EXPECT_EQ(CheckedPrefs::FindString("dronData"), "");
    EXPECT_EQ(CheckedPrefs::FindString("mail_totalList_A"), "");
    EXPECT_FALSE(Store::HasKey("mail_data_4"));
}

TEST_F(UserDataMergeTest, EveryDeviceHoldsTheGiftsThatAnyDeviceMailed) {
    const std::map<std::string, std::string> backend{
        {"mailKey", "4,"}, {"mailData", R"([{"uniqueIndex":4}])"}, {"pushGiftsHeld", R"({"listUniqueIndex":["a1"]})"}};
    EXPECT_THAT(Merge(backend), ElementsAre());
    EXPECT_THAT(PushGifts::Held(), ElementsAre("a1"));

    // A device with a mailbox of its own, even an empty one, keeps it, and adds what it holds to the backend's list.
    Store::DeleteAll();
    CheckedPrefs::SetString("mail_totalList_A", "");
    PushGifts::Hold("b2");
    // The first merge uploaded nothing, so m_uploads was still empty and this MAIL belongs to the
    // second one.
    EXPECT_THAT(Merge(backend), ElementsAre(SYNC_TYPE::MAIL));
    EXPECT_THAT(PushGifts::Held(), ElementsAre("b2", "a1"));
    EXPECT_EQ(CheckedPrefs::FindString("mail_totalList_A"), "");
}

/// The mark of the chapter's gift mailed holds for the player: a device that holds a lower one takes the backend's.
TEST_F(UserDataMergeTest, AMarkThatOnlyRisesKeepsTheHigherOfTheTwo) {
    // An empty optional means that this side has no mark at all. The device uploads when its mark
    // is the higher or the only one; with 2 on both sides nothing moves.
    const struct {
        std::optional<int> device, backend;
        int kept;
        std::vector<SYNC_TYPE> uploads;
    } cases[] = {
        {std::nullopt, 2, 2, {}},
        {0, 2, 2, {}},
        {2, 0, 2, {SYNC_TYPE::CHAPTER}},
        {2, std::nullopt, 2, {SYNC_TYPE::CHAPTER}},
        {2, 2, 2, {}},
    };
    for (const auto& each : cases) {
        // Offline while the case is set up, since the case before left the game online and the
        // write of the mark would ask for an upload itself.
        GoOffline();
        Store::DeleteAll();
        SyncManager::Instance().CancelAll();
        m_uploads.clear();
        if (each.device) CheckedPrefs::SetInt(CHAPTER::KEY_GIFT_MAILED, *each.device);
        // Keeps the backend's data from being empty in the case without a mark; the device lacks
        // cash, so it is taken and adds no upload.
        std::map<std::string, std::string> backend{{"cash", "0"}};
        if (each.backend) backend.emplace("newChapterGift", ToText(*each.backend));
        EXPECT_EQ(Merge(backend), each.uploads) << each.device.value_or(-1) << " " << each.backend.value_or(-1);
        EXPECT_EQ(CHAPTER::GiftMailed(), each.kept);
    }
}

TEST_F(UserDataMergeTest, WhatTheBackendHoldsIsTakenWithinTheGamesBounds) {
    // The coin value is the lowest 32-bit integer, which has no positive counterpart. The level is
    // raised to 1 and the others to 0. Talents are numbered from 1, so the list [3,-2] gives
    // talent 1 level 3 and talent 2 level 0.
    Merge({{"lv", "-1"},
           {"coin", "-2147483648"},
           {"energy", "-5"},
           {"listTalent", "[3,-2]"},
           {"itemKeyList", R"("1,")"},
           {"listItemInfo", R"([{"key":1,"tableIdx":10102,"count":-4,"enchant":-1}])"}});
    EXPECT_EQ(ACCOUNT::Lv(), 1);
    EXPECT_EQ(ACCOUNT::Coin(), 0);
    EXPECT_EQ(ENERGY::Energy(), 0);
    EXPECT_EQ(TALENT::GetLevel(1), 3);
    EXPECT_EQ(TALENT::GetLevel(2), 0);
    const auto item = FromJson<CDBItem::JSONClass>(CheckedPrefs::GetString("item_1"));
    // The item is dereferenced below, so the test has to stop here if it cannot be read.
    ASSERT_TRUE(item);
    EXPECT_EQ(item->count, 0);
    EXPECT_EQ(item->enchant, 0);
}

// The device lists items 1 and 2 but has no record of item 1, which therefore comes from the
// backend. Item 2 is known to the device alone and stays in slot 1, and ITEM goes up to tell the
// backend. Slot 5 names item 3, which neither side has, so it is cleared.
TEST_F(UserDataMergeTest, ASlotKeepsAnItemThatOnlyTheDeviceHolds) {
    CheckedPrefs::SetString("item_totalList_A", "1,2,");
    CheckedPrefs::SetString(
        "item_2", ToJson(CDBItem::JSONClass{.tableIndex = 10103, .count = 1, .equipSlot = eITEM_SLOT::WEAPON}));
    CheckedPrefs::SetInt("Equip_1", 2);
    CheckedPrefs::SetInt("Equip_5", 3);
    EXPECT_THAT(Merge({{"itemKeyList", R"("1,")"}, {"listItemInfo", R"([{"key":1,"tableIdx":10102,"count":1}])"}}),
                ElementsAre(SYNC_TYPE::ITEM));
    EXPECT_EQ(CheckedPrefs::FindInt("Equip_1"), 2);
    EXPECT_FALSE(Store::HasKey("Equip_5"));
    EXPECT_EQ(FromJson<CDBItem::JSONClass>(CheckedPrefs::GetString("item_1"))->tableIndex, 10102);
}

TEST_F(UserDataMergeTest, WhatTheBackendNeverReceivedGoesUp) {
    // Taken from the tables, so that the keys below name a quest and an event that exist in the
    // game's data.
    const int quest = (*TableManager::_DATA_QUEST().begin()).m_UniqueIndex;
    const int event = (*TableManager::_DATA_EVENT().begin()).m_UniqueIndex;
    // Each case stores a single record that the backend lacks, and expects the upload of that
    // record's kind and no other. The checked flag picks CheckedPrefs over the plain Store for the
    // writing.
    const struct {
        std::string key, value;
        bool checked;
        std::vector<SYNC_TYPE> uploads;
    } cases[] = {
        {"ACCOUNT_Coin", "5", false, {SYNC_TYPE::ACCOUNT}},
        {"talenLevel", "3", true, {SYNC_TYPE::TALENT}},
        {"CHAR_ENGANCE", "{}", true, {SYNC_TYPE::CHAR_ENHANCE}},
        {"quest_data_" + ToText(quest), R"({"stack":2})", false, {SYNC_TYPE::QUEST}},
        {"Event" + ToText(event), R"({"Index":1})", true, {SYNC_TYPE::EVENT}},
        {"mission_data_101", R"({"stageGroup":101})", false, {SYNC_TYPE::MISSION}},
        {"PanelLobbyShop_Package", "{}", false, {SYNC_TYPE::PACKAGE}},
        {"SHOP_ITEM_RESET_DAY", "64", false, {SYNC_TYPE::SHOP_ITEM}},
        {"TUTORIAL_SceneLobbyTutorials", R"({"step":2})", false, {SYNC_TYPE::TUTORIAL}},
        // No upload carries the backend operators' ad flag.
        {"ABS", "1", true, {}},
    };
    for (const auto& each : cases) {
        GoOffline();
        Store::DeleteAll();
        SyncManager::Instance().CancelAll();
        m_uploads.clear();
        // Text that reads as a number is stored as an integer, the rest as a string: "64" becomes
        // 64, while "{}" stays text.
        const auto number = ParseInt(each.value);
        if (each.checked) {
            number ? CheckedPrefs::SetInt(each.key, *number) : CheckedPrefs::SetString(each.key, each.value);
        } else {
            number ? Store::SetInt(each.key, *number) : Store::SetString(each.key, each.value);
        }
        // The cash is taken from the backend and needs no upload, so what goes up comes from the
        // stored record.
        EXPECT_EQ(Merge({{"cash", "0"}}), each.uploads) << each.key;
    }
}
} // namespace
} // namespace game
