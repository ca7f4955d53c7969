#pragma once

#include "app/Prelude.h"

namespace game {

/// Which build this is. The shipped one is settings/Build.
class BuildAssets final : public AssetRecord {
    REFLECT(BuildAssets, AssetRecord);

public:
    /// Such as "1.2.345".
    std::string GAME_VERSION() const;

    int MAJOR_VERSION = 0, MINOR_VERSION = 0, VERSION_CODE = 0;
    /// With both set, the title wipes the saved data.
    bool DEBUG_BUILD = false, DATA_RESET = false;
    int BUILD_COUNT = 0;
};

} // namespace game
