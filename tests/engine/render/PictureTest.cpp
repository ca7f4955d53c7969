#include "engine/render/Picture.h"

#include <sys/resource.h>

#include <gtest/gtest.h>

#include "engine/core/Fault.h"

namespace engine {
namespace {

// A file that may grow no further stands for a full disk; in a process of its own, which the limit is for.
TEST(PictureTest, APictureTheDiskDoesNotTakeIsRefusedAndLeavesNoFile) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("standfast-picture-" + std::to_string(getpid()) + ".png");
    const auto cutShort = [&file] {
        rlimit full{};
        full.rlim_cur = 100;
        full.rlim_max = RLIM_INFINITY;
        setrlimit(RLIMIT_FSIZE, &full);
        Picture picture(64, 64);
        for (size_t i = 0; i < picture.bytes.size(); ++i) picture.bytes[i] = static_cast<uint8_t>(i * 7919 % 251);
        bool refused = false;
        try {
            picture.SavePng(file);
        } catch (const Fault&) {
            refused = true;
        }
        return refused && !std::filesystem::exists(file);
    };
    EXPECT_EXIT(std::_Exit(cutShort() ? 0 : 1), ::testing::ExitedWithCode(0), "");
    std::filesystem::remove(file);
}

} // namespace
} // namespace engine
