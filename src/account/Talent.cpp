#include "account/Talent.h"

#include "account/CheckedPrefs.h"

namespace game::GameManager::TALENT {
namespace {

constexpr std::string_view kTotalKey = "talenLevel";

std::string LevelKey(int idx) {
    return fmt::format("lv_t{}", idx);
}

} // namespace

int Lv() {
    return CheckedPrefs::GetInt(kTotalKey, 1);
}

void SetLv(int value) {
    CheckedPrefs::SetInt(kTotalKey, value);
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
