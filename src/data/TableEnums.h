#pragma once

// The numbers that the tables and the code agree on. They are stored in saves too, so none may change.

namespace game {

/// How a zone is played.
enum class eFLOOR_TYPE {
    BATTLE_START = 0,
    BATTLE_NORMAL = 1,
    BATTLE_RESPAWN = 2,
    BATTLE_RESPAWN_HEAL = 3,
    BATTLE_HEAL = 8,
    BATTLE_ELITE = 9,
    BATTLE_BOSS = 10,
    EVENT_HEAL = 50
};

enum class eMONSTR_TYPE { NORMAL, ELITE, BOSS, GIMMICK };

enum class eITEM_TYPE { UNKNOWN, WEAPON, ARMOR, ACCESSORY, PET, COSTUME, MATERIAL = 10 };

/// What a grant is. `MATERIAL` grants nothing: a material that is held is an `ITEM`.
enum class eTOTAL_TYPE {
    CASH = 1,
    COIN = 2,
    ENERGY = 3,
    QUEST_POINT = 4,
    ITEM = 5,
    CHARACTER = 6,
    ACCOUNT_EXP = 7,
    MATERIAL = 10,
    BOX = 11,
    PREMIUMCASH = 100,
    PACKAGE_BATTLE_PASS = 201,
    PACKAGE_14DAY = 202,
    PACKAGE_STARTER_1 = 203,
    PACKAGE_STARTER_2 = 204,
    PACKAGE_WEEKLY = 205
};

/// The grants that code names. Plain numbers, like every other grant.
namespace eTOTAL_INDEX {
inline constexpr int KEY_GOLD = 21, KEY_PLATINUM = 22, KEY_DIAMOND = 23;
inline constexpr int DRONE_TICKET = 41;
inline constexpr int CASH = 100, COIN = 200, ENERGY = 300;
} // namespace eTOTAL_INDEX

/// The keys of Data_Talent.
enum class eTALENT_TYPE {
    HP = 1,
    ATK,
    HEAL,
    DEF,
    DODGE,
    EFFICIENCY,
    PART_UP,
    LUCKY,
    HONOR,
    MOVIN_SHOT,
    EXP_UP,
    SKILL_MILEAGE
};

/// The keys of Data_Ability.
enum class eABILITY_TYPE {
    ATK_UP_S = 1,
    ATK_UP_L = 2,
    HP_UP_S = 3,
    HP_UP_L = 4,
    CRI_UP_S = 5,
    CRI_UP_L = 6,
    ATK_SPD_S = 7,
    ATK_SPD_L = 8,

    FOWARD = 11,
    REFLECT = 12,
    PIERCING = 13,
    REBOUND = 14,
    MULTI = 15,
    DIAG = 16,
    SIDE = 17,
    HEAD_SHOT = 18,
    BACK = 19,
    STACK_SHOT = 20,

    FLAME = 101,
    FROZEN = 102,
    LIGHTING = 103,
    POISON = 104,
    HEAVY = 105,
    BOMB_SHOT = 106,

    RAGE = 201,
    VAMPIRE = 202,

    REVIVE = 303,
    INVINCIBILITY = 304,
    SMART = 305,
    EVASION_MASTER = 306,
    DEATH_BOMB = 308,

    FLAME_BALL = 401,
    FROZEN_BALL = 402,
    LIGHTING_BALL = 403,
    POISON_BALL = 404,
    SHIELD = 405,

    PET_ATK = 501,
    PET_A_SPD = 502,
    PET_CRI = 503,
    PET_DOUBLE = 504,

    SHELTER_HEAL = 1001
};

} // namespace game
