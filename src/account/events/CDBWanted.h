#pragma once

#include <memory>

#include "app/Prelude.h"

namespace game {

struct Data_Stage_WantedRow;

/// A daily bounty on a chapter that the player has cleared before: clearing it again beats the hunt, which then pays
/// by mail. The static part is the list of hunts on offer; while it is locked, it does nothing.
class CDBWanted {
public:
    static constexpr std::string_view KEY = "WANTED";
    static constexpr std::string_view KEY_DAY = "WANTED_DAY";
    /// The date of the last daily reset, "yyyy-MM-dd", kept on this device only.
    static constexpr std::string_view KEY_DATE = "WANTED_DATE";
    /// The mark of the introduction, shown once on this device.
    static constexpr std::string_view KEY_INFO = "WANTED_INFO";

    struct JSONClass {
        int tableIndex = 0;
        bool isClear = false;
        bool isReward = false;
        FIELDS(tableIndex, isClear, isReward)
    };

    explicit CDBWanted(int _index) { Load(_index); }

    /// Saves a fresh record if none is stored.
    void Load(int _index);
    void Save() const;
    const Data_Stage_WantedRow* Row() const;
    int tableIdx() const { return data.tableIndex; }
    void SetTableIdx(int index) { data.tableIndex = index; }
    /// Beaten today.
    bool isClear() const { return data.isClear; }
    /// Paid today.
    bool isReward() const { return data.isReward; }

    static bool isLock();
    /// Lists the hunts, unless they are listed and `rebuild` is false, and runs `Reset`.
    static void Build(bool rebuild);
    /// On another day of the month, every hunt is open again.
    static void Reset();
    /// Reports a cleared run. The first clear of a chapter only puts its hunt on offer.
    static void ClearChapter(int _chapter);
    /// Rolls a beaten hunt's prizes, once a day, and mails those that are won. True if any went to the mail, which the
    /// caller tells the player.
    static bool GetReward(int _index);
    /// Until midnight, as "5:7:3".
    static std::string GetRemainTime();

    static const std::vector<std::shared_ptr<CDBWanted>>& GetData();
    /// Null if it is not on offer.
    static std::shared_ptr<CDBWanted> GetData(int _index);
    static std::vector<JSONClass> GetServerData();

    /// The day of the month of the last reset, or 0.
    static int ResetDay();
    static void SetResetDay(int day);
    /// Whether the hunts have been introduced to the player.
    static bool isInfo();
    static void SetIsInfo(bool value);

    JSONClass data;
};

} // namespace game
