/*
 * Registers the build record with its fields, and joins three of its numbers with dots, without
 * padding.
 */
#include "app/BuildAssets.h"

#include "engine/content/Register.h"

namespace game {

REGISTER(BuildAssets, MAJOR_VERSION, MINOR_VERSION, VERSION_CODE, DEBUG_BUILD, DATA_RESET, BUILD_COUNT);

std::string BuildAssets::GAME_VERSION() const {
    return fmt::format("{}.{}.{}", MAJOR_VERSION, MINOR_VERSION, VERSION_CODE);
}

} // namespace game
