/*
 * Merges data from the backend into what the device has stored, and checks both the stored values
 * and the uploads that follow. The device's value wins, a missing one is filled in, and one that
 * fails its check is replaced. An upload follows where the device holds something that the backend
 * does not.
 */
#include "backend/UserDataMerge.h"

#include "account/CheckedPrefs.h"
#include "engine/store/Store.h"
#include "support/AccountTest.h"

namespace game {
namespace {

using testing::ElementsAre;

// `Merge` goes online first and then runs four seconds, enough for the queued uploads to arrive in
// `m_uploads`.
class UserDataMergeTest : public AccountTest {
protected:
    /// Merges these entries, and returns the uploads that follow.
    std::vector<SYNC_TYPE> Merge(const std::map<std::string, std::string>& entries) {
        Log::SetEnabled(false);
        GoOnline();
        Json data;
        for (const auto& [name, value] : entries) data.Set(name, Json().Set("Value", value));
        MergeUserData(data);
        SyncManager::Instance().StartUpdate();
        RunSeconds(4);
        return m_uploads;
    }
};

TEST_F(UserDataMergeTest, TheDeviceWinsAndTakesOnlyWhatItLacks) {
    Store::SetInt("ACCOUNT_Coin", 500);
    // A stored zero is a value, not a gap, so the backend's 9 is not taken.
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
    // Written past `CheckedPrefs`, so the value no longer fits its check and the backend's 4
    // replaces it.
    Store::SetInt("talenLevel", 99);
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

TEST_F(UserDataMergeTest, WhatWasCollectedDoesNotComeBack) {
    // A key stored with empty text means collected, unlike a missing key. It wins like any other
    // value and is uploaded.
    CheckedPrefs::SetString("dronData", "");
    CheckedPrefs::SetString("mail_totalList_A", "");
    EXPECT_THAT(Merge({{"dronData", R"({"index":1})"}, {"mailKey", "4,"}, {"mailData", R"([{"uniqueIndex":4}])"}}),
                ElementsAre(SYNC_TYPE::MAIL, SYNC_TYPE::DRON));
    EXPECT_EQ(CheckedPrefs::FindString("dronData"), "");
    EXPECT_EQ(CheckedPrefs::FindString("mail_totalList_A"), "");
    EXPECT_FALSE(Store::HasKey("mail_data_4"));
}

TEST_F(UserDataMergeTest, ASlotWhoseItemTheBackendLacksIsCleared) {
    CheckedPrefs::SetInt("Equip_1", 1);
    // This slot points to item 2, but the backend's list holds only item 1.
    CheckedPrefs::SetInt("Equip_6", 2);
    Merge({{"listItemInfo", R"([{"key":1,"tableIdx":10102,"count":1}])"}});
    EXPECT_EQ(CheckedPrefs::FindInt("Equip_1"), 1);
    EXPECT_FALSE(Store::HasKey("Equip_6"));
}

} // namespace
} // namespace game
