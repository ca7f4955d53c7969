// Commands that read and write saved values.

#include "engine/store/Store.h"

#include <cerrno>

#include "account/CheckedPrefs.h"
#include "playtest/Command.h"

namespace playtest {

using namespace engine;

namespace {

void StoreChecked(const std::string& key, const Answer& value) {
    if (value.is_string()) {
        game::CheckedPrefs::SetString(key, value.get<std::string>());
    } else if (value.is_number_integer()) {
        game::CheckedPrefs::SetInt(key, value.get<int>());
    } else {
        Fail("only whole numbers and texts can be stored checked");
    }
}

Answer ToAnswer(const std::variant<int, float, std::string>& value) {
    // By its shortest text, so that a stored 0.1 equals the 0.1 of a script.
    if (const float* real = std::get_if<float>(&value)) return Answer::parse(fmt::format("{}", *real));
    return std::visit([](const auto& held) { return Answer(held); }, value);
}

} // namespace

COMMAND("stored") {
    const auto* value = Store::Find(args.Word());
    if (!value) return nullptr;
    return ToAnswer(*value);
}

COMMAND("records") {
    Answer records = Answer::object();
    for (const std::string& key : Store::Keys()) records[key] = ToAnswer(*Store::Find(key));
    return records;
}

COMMAND("store") {
    const std::string key = args.Word();
    const Answer value = Answer::parse(args.Raw());
    if (args.Flag("checked")) {
        StoreChecked(key, value);
    } else if (value.is_string()) {
        Store::SetString(key, value.get<std::string>());
    } else if (value.is_number_float()) {
        Store::SetFloat(key, value.get<float>());
    } else {
        Store::SetInt(key, value.get<int>());
    }
    driver.RunFrame();
    return true;
}

// disk full|read-only|free: whether the save can be written. The game is not told; it finds out as it would.
COMMAND("disk full") {
    driver.SetSaveFault(ENOSPC);
    return true;
}

COMMAND("disk read-only") {
    driver.SetSaveFault(EROFS);
    return true;
}

COMMAND("disk free") {
    driver.SetSaveFault(0);
    return true;
}

} // namespace playtest
