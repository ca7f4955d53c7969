#pragma once

#include "account/Chapter.h"

// The older format of the player's data. The game neither reads nor writes it.

namespace game {

struct UserAccoutInfo {
    double version = 0;
    int Lv = 0, Ads = 0, Exp = 0, Coin = 0, Cash = 0, PremiumCash = 0;
    FIELDS(version, Lv, Ads, Exp, Coin, Cash, PremiumCash)
};

struct UserChapterInfo {
    double version = 0;
    GameManager::CHAPTER::JSONList chapterData;
    FIELDS(version, chapterData)
};

struct UserItemData {
    double version = 0;
    int key = 0, tableIdx = 0, count = 0, enchant = 0;
    FIELDS(version, key, tableIdx, count, enchant)
};

struct UserItemInfo {
    double version = 0;
    std::string itemKeyList;
    std::vector<UserItemData> listItemInfo;
    FIELDS(version, itemKeyList, listItemInfo)
};

struct UserTanlentInfo {
    double version = 0;
    int totalLevel = 0;
    std::vector<int> listTalent;
    FIELDS(version, totalLevel, listTalent)
};

} // namespace game
