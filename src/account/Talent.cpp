/*
 * Keeps each talent's level and the total as separately stored numbers; AddLevel raises both by
 * one, while SetLevel and SetLv each write one and leave the other as it is.
 */
#include "account/Talent.h"

#include "account/CheckedPrefs.h"

namespace game::GameManager::TALENT {
namespace {

std::string LevelKey(int idx) {
    return fmt::format("{}{}", KEY_LEVEL_PREFIX, idx);
}

} // namespace

int Lv() {
    return CheckedPrefs::GetInt(KEY_TOTAL, 1);
}

void SetLv(int value) {
    CheckedPrefs::SetInt(KEY_TOTAL, value);
}

int GetLevel(int idx) {
    return CheckedPrefs::GetInt(LevelKey(idx));
}

void SetLevel(int idx, int v) {
    CheckedPrefs::SetInt(LevelKey(idx), v);
}

void AddLevel(int idx) {
    SetLevel(idx, GetLevel(idx) + 1);
    SetLv(Lv() + 1);
}

} // namespace game::GameManager::TALENT
