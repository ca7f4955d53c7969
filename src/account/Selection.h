#pragma once

#include <string>
#include <string_view>

namespace game {

struct Data_ChapterRow;

/// What the player has chosen to play next, and how far the runs have come. It is stored, so it outlasts a restart.
/// Each mode has its own chapter.
namespace Selection {

bool IsHard();
void SetIsHard(bool hard);

int SelectChapter();
/// Ignores a chapter that the table lacks.
void SetSelectChapter(int chapter);
/// Null if the table lacks it.
const Data_ChapterRow* RowSelectChapter();
/// The selected chapter if it is an ordinary one, else the first.
const Data_ChapterRow& OrdinaryChapter();

/// The floor at which the last run in this mode began.
int SelectStage();
void SetSelectStage(int stage);

/// The stage group that the stage panel showed last.
int SelectStageGroup();
void SetSelectStageGroup(int group);

/// Where the last run ended: its chapter and floor, joined by "_".
std::string STAGE_PREV();
void SetSTAGE_PREV(std::string stage);
/// The furthest that any run in the selected mode has come, as "chapter_floor".
std::string STAGE_HIGH();
void SetSTAGE_HIGH(std::string stage);

/// The chapter's stage group in the selected mode.
int StageGroupOf(const Data_ChapterRow& chapter);

/// The keys of the choice for the next run, and of how far runs came on this device, which the device alone keeps.
inline constexpr std::string_view KEY_HARD = "isHard", KEY_STAGE_GROUP = "selectStageGroup",
                                  KEY_CHAPTER = "selectChapter", KEY_CHAPTER_HARD = "selectChapter_hard",
                                  KEY_STAGE = "selectStage", KEY_STAGE_HARD = "selectStage_hard",
                                  KEY_PREV = "STAGE_PREV", KEY_HIGH_NORMAL = "STAGE_HIGH_NORMAL",
                                  KEY_HIGH_HARD = "STAGE_HIGH_HARD";
/// Of the runs begun on the device, by chapter and mode: "STAGE_COUNT_3_1" for chapter 3 in the normal mode, "_2" hard.
inline constexpr std::string_view KEY_TRIES_PREFIX = "STAGE_COUNT_";

// The highest chapter cleared in each mode, which the settlement raises.

inline constexpr std::string_view STAGE_CLEAR_NORMAL = "STAGE_CLEAR_NORMAL";
inline constexpr std::string_view STAGE_CLEAR_HARD = "STAGE_CLEAR_HARD";
bool IsClearStage(int chapter, bool isHard);
/// Never lowers the mark.
void ClearStage(int chapter, bool isHard);

/// The runs begun in a chapter in a mode, on this device, which the analytics report with its first clear.
int Tries(int chapter, bool isHard);
void AddTry(int chapter, bool isHard);

} // namespace Selection

} // namespace game
