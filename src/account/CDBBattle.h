#pragma once

#include "app/Prelude.h"

namespace game {

/// The saved record of a run, from which an interrupted one is continued. It is never uploaded, and only `Save` saves.
struct CDBBattle {
    static constexpr std::string_view SAVE_STR = "battle_data";

    /// The key of a row in the table that its list names.
    struct JSONReward {
        int uniqueIndex = 0;
        FIELDS(uniqueIndex)
    };
    struct JSONAbility {
        /// An `eABILITY_TYPE`.
        int abilityType = 0;
        FIELDS(abilityType)
    };

    int playChapter = 0;
    int stageGroup = 0;
    /// The place of the present stage in `listStage`.
    int playZoneIndex = 0;
    /// What the player is spawned with.
    int playerCurrentHp = 0;
    int playerLevel = 1;
    /// 0 to 4; each level-up choice adds one.
    int mileagePoint = 0;
    float currentExp = 0;
    /// Earned so far.
    int get_coin = 0, get_accountExp = 0;
    /// Which revives are spent: the ability's, that for rubies and that for an ad.
    bool freeRevive = false, useRevive = false, adRevive = false;
    bool summonsPet = false;
    int startAccountExp = 0, startAccountLv = 0;
    /// Scaled seconds of battle.
    float fClearTime = 0;
    float fLevel = 0;
    /// The number of revives.
    float fContinue = 0;
    /// Dealt, taken and healed.
    float fTotalDamage = 0, fTotalDamaged = 0, fTotalHeal = 0;
    bool isHardMode = false;
    /// From the start of a run until it is settled or left.
    bool isBattle = false;
    /// Rows of Data_Stage_Ads_Reward, Data_Stage_Reward and Data_Event_LuckyBag_Reward.
    std::vector<JSONReward> get_ads_reward, get_reward, get_luckyback_reward;
    /// In the order they were learned.
    std::vector<JSONAbility> learn_Ability;
    /// The run's stage keys, in the order they are played.
    std::vector<int> listStage;
    int playerDamagedCount = 0;

    FIELDS(playChapter, stageGroup, playZoneIndex, playerCurrentHp, playerLevel, mileagePoint, currentExp, get_coin,
           get_accountExp, freeRevive, useRevive, adRevive, summonsPet, startAccountExp, startAccountLv, fClearTime,
           fLevel, fContinue, fTotalDamage, fTotalDamaged, fTotalHeal, isHardMode, isBattle, get_ads_reward, get_reward,
           get_luckyback_reward, learn_Ability, listStage, playerDamagedCount)

    /// The record in memory, which is loaded on first use. The battle manager writes it, and assigns it for a new run.
    static CDBBattle& Current();
    /// The stored record, else a new one.
    static CDBBattle Load();
    static CDBBattle New() { return {}; }

    void Save() const;
    std::string ToJson() const;

    void AddRewardData(JSONReward rewardData) { get_reward.push_back(rewardData); }
    void AddAdsRewardData(JSONReward rewardData) { get_ads_reward.push_back(rewardData); }
    void AddLuckyBagRewardData(JSONReward rewardData) { get_luckyback_reward.push_back(rewardData); }
};

} // namespace game
