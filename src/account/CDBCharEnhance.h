#pragma once

#include <map>

#include "app/Prelude.h"

namespace game {

/// The character's enhancements: one saved number for each, drawn anew a whole category at a time.
class CDBCharEnhance {
public:
    static constexpr std::string_view KEY = "CHAR_ENGANCE";

    /// The keys of Data_Char_Enhance.
    enum class eType {
        DAMAGE = 1,
        CRI_DAM,
        CRI_PROB,
        RELOAD,
        HEALTH,
        DEF_NORMAL,
        DEF_COMBAT,
        EVASION,
        HEAL_RECOVERY,
        HEAL_LEVELUP,
        HEAL_CHANGE,
        HEAL_DODGE,
        ADD_COIN,
        LUCKY,
        ADD_ACCOUNT_EXP,
        ADD_CLEAR_EXP,
        KNOCK_BACK,
        IMMUNE_TIME,
        PET_DAMAGE,
        PARTS_ABILITY
    };
    /// The keys of Data_Char_EnhanceGroup.
    enum class eCategory { ATTACK = 1, DEFENCE, HEAL, SUPPORT };

    struct JSONClass {
        /// That of type t is at t - 1.
        std::vector<float> Value;
        FIELDS(Value)
    };
    /// Ordered by type, as the table is.
    using Values = std::map<eType, float>;

    static void Init() { Load(); }
    /// Without a sound record, saves a fresh one: never call it before the start-up merge. A record shorter than the
    /// table keeps its values, and the rows added since read their minimums until the next draw is kept.
    static void Load();
    static void Save();
    static const JSONClass& GetData();
    /// Every row's minimum.
    static std::vector<float> DefaultValue();

    /// 0 while the type is hidden or locked. Loads the record if need be.
    static float GetValue(eType type);
    static bool IsShow(eType type);
    static bool IsLock(eType type);
    /// The chapter whose clear opens it.
    static int LockCondition(eType type);
    /// Shown after the value; may be empty.
    static std::string GetUnit(eType type);
    /// Whether it is shown as a tenth of what is stored.
    static bool GetPercent(eType type);

    /// A new draw, for hidden and locked types too. It stores nothing, and the caller takes the price.
    static Values GetRandomEnhanceValue(eCategory category);
    static Values GetCategoryValue(eCategory category);
    /// Keeps a draw, better or worse.
    static void ApplyEnhanceValue(const Values& values);
};

} // namespace game
