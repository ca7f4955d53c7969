#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace services {

/// What no game sends in an upload, so that a player can store only what the game keeps, and only so much of it. Each
/// check takes the function and the field it is for, and throws a `Refusal` for what it does not allow.
struct UploadBounds {
    /// The most one entry may hold: room for an inventory of about 9,000 items, the largest record there is.
    static constexpr size_t kMostEntryBytes = size_t{512} * 1024;
    /// The most one player's entries may hold together, keys and values: some twenty times a large real save.
    static constexpr size_t kMostPlayerBytes = size_t{2} * 1024 * 1024;

    /// A number of `function`'s field `name`: every one that the game sends, counts, levels, days and keys alike, lies
    /// between 0 and the largest int.
    static int32_t Number(std::string_view function, std::string_view name, int64_t value);
    /// A record or a text.
    static void Entry(std::string_view function, std::string_view name, std::string_view value);
    /// The entry that keeps the mission record of `stageGroup`, which must be one of the game's chapters' groups.
    static std::string MissionEntry(int64_t stageGroup);
    /// After an upload that made a player's entries hold `bytes`, where they held `before`. A player beyond the most,
    /// as one who stored more before the bound was set, may still make their entries smaller.
    static void Player(size_t before, size_t bytes);
};

} // namespace services
