#include "account/LogItem.h"

#include "app/Prelude.h"
#include "engine/store/Store.h"

namespace game::LogItem {
std::string CountKey(std::string_view code) {
    return fmt::format("{}_C", code);
}

namespace {

void Raise(std::string_view key, int amount) {
    Store::SetInt(key, Math::SaturatingAdd(Store::GetInt(key), amount));
}

} // namespace

void AddRecord(std::string_view key, int value) {
    Raise(key, value);
    Raise(CountKey(key), 1);
}

void GetRecord(std::string_view key) {
    Log::Error(fmt::format("{}: {} in {} records", key, Store::GetInt(key), Store::GetInt(CountKey(key))));
}

} // namespace game::LogItem
