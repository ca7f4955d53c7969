#pragma once

#include "account/JSONDate.h"
#include "account/Rewards.h"
#include "app/Prelude.h"

namespace game {

using DronRewardData = Reward;

enum class DronState { NONE, WAIT, ING, COMPLETE };

/// The drone's expedition: it is away in a chapter for some time, and brings rewards back. Only the start needs the
/// backend.
namespace CDBDron {

inline constexpr std::string_view KEY = "dronData";
/// The chapter it flies to, which the device alone keeps.
inline constexpr std::string_view KEY_SELECT = "DronSelect";

struct JSONClass {
    int index = 0; ///< the chapter
    JSONDate dateEnd;
    FIELDS(index, dateEnd)
};

/// Online, and the first chapter is cleared.
bool isEnable();
/// The chapter chosen for the next expedition.
int selectIndex();
void SetSelectIndex(int chapter);

/// Whether an expedition is running or waits to be collected.
bool Load();
void Save();
/// Null without a loaded expedition.
JSONClass* GetData();

/// Loads.
DronState GetState();
bool IsComplete();
Date endDate();
/// Whole days.
int GetRemainDay();

/// False while offline, while the drone is not collected, and for a chapter without an expedition.
bool StartDron(int nChapter);
/// Brings an expedition that is away home now, as tickets do, and saves it, so that the backend's copy has it home too.
void ReturnNow();
/// Collects an expedition that is over: grants its rewards and lists them. An ad raises amounts and chances.
bool GetReward(std::vector<DronRewardData>& list, bool isAds);

} // namespace CDBDron
} // namespace game
