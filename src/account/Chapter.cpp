/*
 * Keeps the player's progress as one record in memory and stores it as a single checked JSON text.
 * After a run, `SetData` changes only the memory, and `SetStageData` then writes the whole record,
 * chapters included. The announcement of a new chapter and the mark of its gift have keys of their
 * own, which are written at once and do not wait for `Save`.
 */
#include "account/Chapter.h"

#include "account/CDBMail.h"
#include "account/CheckedPrefs.h"
#include "account/Selection.h"
#include "data/TableExtensions.h"
#include "engine/json/Serialize.h"

namespace game::GameManager::CHAPTER {
namespace {

/// Opening this chapter earns this item.
constexpr int kGiftChapter = 2, kGiftItem = 100001;

struct Progress : ProfileState {
    JSONList data;
};

JSONList& Edit() {
    return State<Progress>().data;
}

// The pointer leads into the vector, so it holds only until another chapter is added.
JSONData* FindChapter(int index) {
    const auto found = std::ranges::find(Edit().list, index, &JSONData::index);
    return found == Edit().list.end() ? nullptr : &*found;
}

/// Blank for a chapter that was never played.
JSONData ChapterOrBlank(int index) {
    // Returns a copy, so asking about an unknown chapter adds no entry to the record.
    const JSONData* entry = FindChapter(index);
    return entry ? *entry : JSONData();
}

// Adds the group if it is missing, so even a read through `GetStageData` can enlarge the record.
// The reference holds until the next group is added.
JSONStageData& StageEntry(int group) {
    auto& stages = Edit().listStage;
    const auto found = std::ranges::find(stages, group, &JSONStageData::Index);
    return found != stages.end() ? *found : stages.emplace_back(JSONStageData{.Index = group});
}

} // namespace

const JSONList& Data() {
    return Edit();
}

void Load() {
    if (auto stored = FromJson<JSONList>(CheckedPrefs::GetString(CHAP_SAVE_NAME))) Edit() = std::move(*stored);
}

void Save() {
    CheckedPrefs::SetString(CHAP_SAVE_NAME, ToJson(Data()));
}

void SetData(int chapterIndex, int floor, bool isClear, bool isHard) {
    JSONData* entry = FindChapter(chapterIndex);
    if (!entry) entry = &Edit().list.emplace_back(JSONData{.index = chapterIndex});
    int& reached = isHard ? entry->hardFloor : entry->normalFloor;
    // A worse run takes nothing back: after floor 12, a run that ends at 7 leaves 12.
    reached = std::max(reached, floor);
    if (!isClear) return;

    (isHard ? entry->isClearHard : entry->isClearNormal) = true;
    // Dungeons have keys above the chapters', and open nothing.
    const auto* row = TableManager::_DATA_CHAPTER().GetRow(chapterIndex);
    // Only a chapter above the highest one cleared goes on. With `unlockLv` at 1, clearing chapter
    // 2 announces its link and raises the level to 2; clearing 2 again in hard mode stops here.
    if (chapterIndex <= UNLOCK_LV() || (row && row->m_ChapterType != 0)) return;
    if (row) SetNewChapter(row->m_LinkChapter);
    Edit().unlockLv = chapterIndex;
}

void SetStageData(int nStageGroup, int nfloor, bool isClear) {
    JSONStageData& entry = StageEntry(nStageGroup);
    // The zone of a failed run does not count as cleared: failing in 8 records 7, clearing 8
    // records 8.
    entry.topFloor = std::max(entry.topFloor, isClear ? nfloor : nfloor - 1);
    entry.isClear |= isClear;
    Save();
}

std::optional<JSONStageData> GetCurrentStageData() {
    const auto found = std::ranges::find(Data().listStage, Selection::SelectStageGroup(), &JSONStageData::Index);
    return found == Data().listStage.end() ? std::nullopt : std::optional(*found);
}

JSONStageData GetStageData(int nStageGroup) {
    return StageEntry(nStageGroup);
}

bool IsClearNormal(int index) {
    return ChapterOrBlank(index).isClearNormal;
}

bool IsClearHard(int index) {
    return ChapterOrBlank(index).isClearHard;
}

int ClearFloorN(int index) {
    return ChapterOrBlank(index).normalFloor;
}

int ClearFloorH(int index) {
    return ChapterOrBlank(index).hardFloor;
}

bool HardModeCheck(int index) {
    return ChapterOrBlank(index).hardBattleCheck;
}

void SetHardMode(int index, bool tf) {
    JSONData* entry = FindChapter(index);
    if (!entry) return;
    entry->hardBattleCheck = tf;
    Save();
}

int UNLOCK_LV() {
    return Data().unlockLv;
}

int NewChapter() {
    return CheckedPrefs::GetInt(KEY_NEW_CHAPTER);
}

void SetNewChapter(int chapter) {
    CheckedPrefs::SetInt(KEY_NEW_CHAPTER, chapter);
}

void ClearNewChapter() {
    // Another device of the player may have announced it too, and mailed the gift.
    if (NewChapter() == kGiftChapter && GiftMailed() < kGiftChapter) {
        // The gift is marked only after it is sent, and the announcement ends last. If the game
        // stops after the mark, the chapter is announced again but the mark holds back a second
        // gift.
        CDBMail::SendGrant(TableExtensions::GetName(TableManager::_DATA_ITEM().GetRow(kGiftItem)), kGiftItem, 1);
        CheckedPrefs::SetInt(KEY_GIFT_MAILED, kGiftChapter);
    }
    SetNewChapter(0);
}

int GiftMailed() {
    return CheckedPrefs::GetInt(KEY_GIFT_MAILED);
}

} // namespace game::GameManager::CHAPTER
