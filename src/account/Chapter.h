#pragma once

#include "app/Prelude.h"

/// How far the player has come in each chapter and stage group. The record is empty until `Load`.
namespace game::GameManager::CHAPTER {

inline constexpr std::string_view CHAP_SAVE_NAME = "CHAP_SAVE_NAME";
/// The chapter that the last first clear opened, until the lobby has announced it. It goes up with the chapters, so
/// that another device of the player announces it, and mails its gift, where this one was stopped before.
inline constexpr std::string_view KEY_NEW_CHAPTER = "NewChapter";
/// The chapter whose gift has been mailed, on any device of the player; it only rises.
inline constexpr std::string_view KEY_GIFT_MAILED = "NewChapterGift";

/// One chapter. Floors are the highest zones reached.
struct JSONData {
    int index = 0;
    bool isClearNormal = false, isClearHard = false;
    int normalFloor = 0, hardFloor = 0;
    bool hardBattleCheck = false;
    FIELDS(index, isClearNormal, isClearHard, normalFloor, hardFloor, hardBattleCheck)
};

/// One stage group.
struct JSONStageData {
    int Index = 0;
    bool isClear = false;
    /// The highest zone that was cleared or left behind.
    int topFloor = 0;
    FIELDS(Index, isClear, topFloor)
};

struct JSONList {
    std::vector<JSONData> list;
    std::vector<JSONStageData> listStage;
    /// The highest chapter cleared in either mode.
    int unlockLv = 0;
    int newChapterId = 0;
    FIELDS(list, listStage, unlockLv, newChapterId)
};

const JSONList& Data();
/// A missing or damaged save leaves the record as it is.
void Load();
void Save();

/// Records a run's result in memory. `SetStageData`, which follows it, saves.
void SetData(int chapterIndex, int floor, bool isClear, bool isHard);
void SetStageData(int nStageGroup, int nfloor, bool isClear);
/// Adds a blank entry if the group has none.
JSONStageData GetStageData(int nStageGroup);
/// That of the selected stage group, if it has one.
std::optional<JSONStageData> GetCurrentStageData();

bool IsClearNormal(int index);
bool IsClearHard(int index);
int ClearFloorN(int index);
int ClearFloorH(int index);
bool HardModeCheck(int index);
/// Does nothing for a chapter that was never played.
void SetHardMode(int index, bool tf);
int UNLOCK_LV();

/// The chapter that the last first clear opened, until the lobby has announced it; else 0.
int NewChapter();
void SetNewChapter(int chapter);
/// Ends the announcement. That of the second chapter comes with a gift in the mail, once for the player.
void ClearNewChapter();
/// The chapter whose gift has been mailed on some device of the player, or 0.
int GiftMailed();

} // namespace game::GameManager::CHAPTER
