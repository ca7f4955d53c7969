#pragma once

#include <memory>

#include "account/ClaimList.h"
#include "account/quests/QuestTrigger.h"
#include "app/Prelude.h"

namespace game {

struct Data_QuestRow;

/// The player's progress in one quest. The static part is the daily box, which the daily quests fill with points.
/// Everything but the record itself needs the quest to have a row.
class CDBQuest {
public:
    static constexpr std::string_view KEY = "quest_data_";
    static constexpr std::string_view KEY_BOX = "quest_box";
    /// The values of a row's `m_type`.
    static constexpr int kDaily = 1, kAchievement = 2;
    static constexpr int kBoxCount = 5;
    /// Box i, from 0, is earned at i + 1 times this.
    static constexpr int kPointsPerBox = 20;

    struct JSONClass {
        int tableIndex = 0;
        bool isClear = false; ///< only carried along
        bool isRewardGet = false;
        int stack = 0; ///< may pass the target
        FIELDS(tableIndex, isClear, isRewardGet, stack)
    };

    struct JSONBoxList {
        int year = 0, day = 0, month = 0;
        ClaimList listOpen;
        int point = 0;
        FIELDS(year, day, month, listOpen, point)
    };

    /// With nothing counted; `Load` reads what is stored.
    explicit CDBQuest(int idx) { SetTableIdx(idx); }

    int tableIdx() const { return data.tableIndex; }
    void SetTableIdx(int idx);
    const Data_QuestRow* questRow() const { return m_questRow; }
    bool isRewardGet() const { return data.isRewardGet; }
    void SetIsRewardGet(bool value) { data.isRewardGet = value; }

    eQUEST_TRIGGER Trigger() const;
    int count() const { return data.stack; }
    int target() const;
    /// Of the target; may pass 1.
    float rate() const;
    bool isDaily() const;
    /// The text's key.
    const std::string& text() const;
    int con01() const;
    int con02() const;
    int con03() const;

    /// The target is reached.
    bool IsClear() const { return count() >= target(); }
    /// The target is reached, and the reward is still to be taken.
    bool isClear() const { return IsClear() && !isRewardGet(); }

    /// What to do, in the current language.
    std::string GetText() const;

    void AddCount(int count);
    /// Counts one firing of the quest's trigger, if it meets the row's conditions.
    void UpdateItem(int value, int condition1, int condition2, int condition3);
    /// Pays, unless it has paid. Screens claim through `QuestManager::GetReward`.
    bool GetReward();

    void Save() const;
    void Load();

    static JSONBoxList& dataBox();
    static int boxPoint() { return dataBox().point; }
    static bool IsOpen(int Index) { return Holds(dataBox().listOpen, Index); }
    /// Empties the box if it is not today's, and says whether it did.
    static bool CheckBox();
    /// Only marks it.
    static void Open(int Index);
    /// With `isClear`, an empty box is what gets saved.
    static void SaveBox(bool isClear);
    static void LoadBox();

    JSONClass data;

private:
    const Data_QuestRow* m_questRow = nullptr;
};

/// Screens may hold a quest that the daily reset has replaced: compare by `tableIdx`.
using QuestPtr = std::shared_ptr<CDBQuest>;

/// Puts the quests that are furthest along first.
struct SortCDBQuest {
    bool operator()(const QuestPtr& a, const QuestPtr& b) const { return a->rate() > b->rate(); }
};

} // namespace game
