/*
 * Reads and writes the player's choice and progress straight in the store, with no copy in memory.
 * The chapter, the starting floor and the furthest point use keys picked by `IsHard`, so the mode
 * has to be set before they are read or written. The stage group and the previous stage share one
 * key between the modes.
 */
#include "account/Selection.h"

#include "data/TableManager.h"
#include "engine/math/Math.h"
#include "engine/store/Store.h"

namespace game {

namespace Selection {
namespace {

std::string_view ChapterKey() {
    return IsHard() ? KEY_CHAPTER_HARD : KEY_CHAPTER;
}

std::string_view StageKey() {
    return IsHard() ? KEY_STAGE_HARD : KEY_STAGE;
}

std::string_view HighKey() {
    return IsHard() ? KEY_HIGH_HARD : KEY_HIGH_NORMAL;
}

std::string TryKey(int chapter, bool isHard) {
    return fmt::format("{}{}_{}", KEY_TRIES_PREFIX, chapter, isHard ? 2 : 1);
}

} // namespace

bool IsHard() {
    return engine::Store::GetInt(KEY_HARD) != 0;
}

void SetIsHard(bool hard) {
    engine::Store::SetInt(KEY_HARD, hard);
}

int SelectChapter() {
    // Chapter 1 is the choice until one is stored for this mode.
    return engine::Store::GetInt(ChapterKey(), 1);
}

void SetSelectChapter(int chapter) {
    if (TableManager::_DATA_CHAPTER().GetRow(chapter)) engine::Store::SetInt(ChapterKey(), chapter);
}

// A stored chapter is looked up anew on each call, since the table may no longer have it.
const Data_ChapterRow* RowSelectChapter() {
    return TableManager::_DATA_CHAPTER().GetRow(SelectChapter());
}

const Data_ChapterRow& OrdinaryChapter() {
    const Data_ChapterRow* row = RowSelectChapter();
    // Type 0 marks an ordinary chapter. The fallback is dereferenced unchecked, so the table must
    // always have chapter 1.
    return row && row->m_ChapterType == 0 ? *row : *TableManager::_DATA_CHAPTER().GetRow(1);
}

int SelectStage() {
    return engine::Store::GetInt(StageKey());
}

void SetSelectStage(int stage) {
    engine::Store::SetInt(StageKey(), stage);
}

int SelectStageGroup() {
    return engine::Store::GetInt(KEY_STAGE_GROUP, 1);
}

void SetSelectStageGroup(int group) {
    engine::Store::SetInt(KEY_STAGE_GROUP, group);
}

std::string STAGE_PREV() {
    return engine::Store::GetString(KEY_PREV, "1_1");
}

void SetSTAGE_PREV(std::string stage) {
    engine::Store::SetString(KEY_PREV, std::move(stage));
}

std::string STAGE_HIGH() {
    return engine::Store::GetString(HighKey(), "1_1");
}

// Stores what it is given without comparing, so the caller must first make sure that the run came
// further.
void SetSTAGE_HIGH(std::string stage) {
    engine::Store::SetString(HighKey(), std::move(stage));
}

int StageGroupOf(const Data_ChapterRow& chapter) {
    // Follows the mode selected now, whereas the clear marks and tries below take the mode as an
    // argument.
    return IsHard() ? chapter.m_HardModGroup : chapter.m_LinkStageGroup;
}

bool IsClearStage(int chapter, bool isHard) {
    // One number stands for all chapters up to it: a mark of 5 makes chapters 1 to 5 cleared and 6
    // not. This needs chapters to be numbered in the order of play.
    return engine::Store::GetInt(isHard ? STAGE_CLEAR_HARD : STAGE_CLEAR_NORMAL) >= chapter;
}

void ClearStage(int chapter, bool isHard) {
    if (!IsClearStage(chapter, isHard)) engine::Store::SetInt(isHard ? STAGE_CLEAR_HARD : STAGE_CLEAR_NORMAL, chapter);
}

int Tries(int chapter, bool isHard) {
    return engine::Store::GetInt(TryKey(chapter, isHard));
}

void AddTry(int chapter, bool isHard) {
    engine::Store::SetInt(TryKey(chapter, isHard), engine::Math::SaturatingAdd(Tries(chapter, isHard), 1));
}

} // namespace Selection

} // namespace game
