#include "engine/platform/WindowPlace.h"

#include <fstream>

#include "engine/json/Serialize.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class WindowPlaceTest : public EngineTest {
protected:
    void WriteFile(std::string_view text) { std::ofstream(m_file) << text; }

    const std::filesystem::path m_file = m_folder / "window.json";
};

TEST_F(WindowPlaceTest, ComesBackAsItWasWrittenAndADamagedOrTinyOneAsNothing) {
    EXPECT_FALSE(WindowPlace::Read(m_file));
    const WindowPlace written{.x = 1300, .y = 40, .width = 540, .height = 960, .fullscreen = true};
    ASSERT_TRUE(written.Write(m_file));
    const std::optional<WindowPlace> read = WindowPlace::Read(m_file);
    ASSERT_TRUE(read);
    EXPECT_EQ(ToJson(*read), ToJson(written));
    EXPECT_FALSE(std::filesystem::exists(m_file.string() + ".new"));

    for (const std::string_view text : {"", "{\"x\": 10, \"y\"", "[1, 2]",
                                        R"({"x": 0, "y": 0, "width": 90, "height": 160})", R"({"x": 0, "y": 0})"}) {
        WriteFile(text);
        EXPECT_FALSE(WindowPlace::Read(m_file)) << text;
    }
    // A folder that cannot be written to fails, and says so.
    EXPECT_FALSE(written.Write(m_folder / "missing" / "window.json"));
}

TEST_F(WindowPlaceTest, IsOnAScreenOnlyWhereThePlayerCouldTakeHoldOfIt) {
    // Two screens side by side, the right one lower and with a panel along its top.
    const std::vector<Area> screens{{0, 0, 1920, 1050}, {1920, 300, 1280, 700}};
    const auto on = [&](int x, int y, int width = 540, int height = 600) {
        return WindowPlace{.x = x, .y = y, .width = width, .height = height}.IsOnScreen(screens);
    };
    EXPECT_TRUE(on(100, 100));
    EXPECT_TRUE(on(2000, 320));
    // Mostly off the edge, but with a grip's width left to drag it by.
    EXPECT_TRUE(on(-470, 100));
    EXPECT_TRUE(on(1850, 100));
    EXPECT_FALSE(on(-500, 100));
    // Its top above every screen, or in the gap above the lower one, or below all of them.
    EXPECT_FALSE(on(100, -20));
    EXPECT_FALSE(on(2000, 100));
    EXPECT_FALSE(on(100, 1040));
    // On a screen that is gone, and too large for the one that is left.
    EXPECT_FALSE(on(3400, 320));
    EXPECT_FALSE(on(2000, 320, 540, 960));
    EXPECT_FALSE((WindowPlace{.x = 100, .y = 100, .width = 540, .height = 960}.IsOnScreen({})));
}

} // namespace
} // namespace engine
