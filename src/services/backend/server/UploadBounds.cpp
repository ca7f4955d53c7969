#include "services/backend/server/UploadBounds.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "services/backend/Wire.h"
#include "services/backend/server/Refusal.h"

namespace services {
namespace {

/// The normal and the hard stage group of every chapter (the data's `Data_Chapter`), each of which keeps its mission
/// record. A test holds them to the table.
constexpr std::array<int64_t, 24> kStageGroups = {1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,   101,
                                                  102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 1000, 1100};

} // namespace

int32_t UploadBounds::Number(std::string_view function, std::string_view name, int64_t value) {
    if (value < 0 || !std::in_range<int32_t>(value))
        throw Refusal(ErrorCode::InvalidParams, fmt::format("{} of {} is out of range.", name, function));
    return static_cast<int32_t>(value);
}

void UploadBounds::Entry(std::string_view function, std::string_view name, std::string_view value) {
    if (value.size() > kMostEntryBytes)
        throw Refusal(ErrorCode::RequestTooLarge, fmt::format("{} of {} is too large.", name, function));
}

std::string UploadBounds::MissionEntry(int64_t stageGroup) {
    if (std::ranges::find(kStageGroups, stageGroup) == kStageGroups.end())
        throw Refusal(ErrorCode::InvalidParams, "There is no such stage group.");
    return wire::ApplyMissionInfo2::Entry(stageGroup);
}

void UploadBounds::Player(size_t before, size_t bytes) {
    if (bytes > kMostPlayerBytes && bytes > before)
        throw Refusal(ErrorCode::RequestTooLarge, "The player stores too much.");
}

} // namespace services
