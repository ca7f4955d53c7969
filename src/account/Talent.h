#pragma once

#include "data/TableEnums.h"

/// The levels of the talents. `idx` is a talent's number, from 1 to `kCount`.
namespace game::GameManager::TALENT {

inline constexpr int kCount = static_cast<int>(eTALENT_TYPE::SKILL_MILEAGE);
/// The stored keys: the total, and the prefix of each talent's level, which ends in its number.
inline constexpr std::string_view KEY_TOTAL = "talenLevel", KEY_LEVEL_PREFIX = "lv_t";

/// 1 plus every talent level gained.
int Lv();
void SetLv(int value);

int GetLevel(int idx);
inline int GetLevel(eTALENT_TYPE type) {
    return GetLevel(static_cast<int>(type));
}
/// Only stores.
void SetLevel(int idx, int v);
/// The stored "lv_t1" to "lv_t12" by number, for code that names one talent: `lv_t<3>()` is `GetLevel(3)`.
template <int N>
    requires(N >= 1 && N <= kCount)
int lv_t() {
    return GetLevel(N);
}
template <int N>
    requires(N >= 1 && N <= kCount)
void lv_t(int v) {
    SetLevel(N, v);
}
/// Raises the talent and `Lv`, and asks for the upload. The caller has taken the price.
void AddLevel(int idx);

} // namespace game::GameManager::TALENT
