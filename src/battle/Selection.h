#pragma once

namespace game {

struct Data_ChapterRow;

/// What the player has chosen to play next. It is stored, so it outlasts a restart. Each mode has its own chapter.
namespace Selection {

bool IsHard();
void SetIsHard(bool hard);

int SelectChapter();
/// Ignores a chapter that the table lacks.
void SetSelectChapter(int chapter);
/// Null if the table lacks it.
const Data_ChapterRow* RowSelectChapter();

/// The stage group that the stage panel showed last.
int SelectStageGroup();
void SetSelectStageGroup(int group);

/// The chapter's stage group in the selected mode.
int StageGroupOf(const Data_ChapterRow& chapter);

} // namespace Selection

} // namespace game
