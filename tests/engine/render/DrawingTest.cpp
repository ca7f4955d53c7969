/*
 * Draws small scenes and checks the colour found where a world point should land. The fixture sets
 * up a 180 by 320 screen at the quality under test and a camera over a green background, so green
 * at a sample means that nothing covers it. Show builds one object from markup; Seen takes a fresh
 * picture and reads one pixel of it, so a change to an object can be judged without running frames
 * between. The last test checks plain letterbox arithmetic.
 */
#include "engine/render/Drawing.h"

#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/paint/Painter.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

MATCHER_P(IsAbout, color, "") {
    *result_listener << fmt::format("is {} {} {}", arg.r, arg.g, arg.b);
    // The largest difference of the three channels decides, and alpha is not compared.
    return std::max({std::abs(arg.r - color.r), std::abs(arg.g - color.g), std::abs(arg.b - color.b)}) < 0.1f;
}

class DrawingTest : public EngineTest, public testing::WithParamInterface<Quality> {
protected:
    DrawingTest() {
        Screen::SetSize(180, 320);
        Screen::SetQuality(GetParam());
        // The camera sits 1000 units back from the origin along its own view: turned down by 52
        // degrees it looks along (0, -0.788, 0.616), so the origin falls in the middle of the
        // screen.
        m_camera = Build(R"(<Template tag="MainCamera" at="0 788 -615.7" turn="52 0 0">
                              <Camera size="16" background="#00ff00" layers="Default"/>
                            </Template>)")
                       ->GetComponent<Camera>();
    }

    Ref<Renderer> Show(std::string_view renderer, Vec3 at = {}) {
        const Ref<Object> object = Build(fmt::format("<Template>{}</Template>", renderer));
        object->SetPosition(at);
        return object->GetComponent<Renderer>();
    }

    Color Seen(Vec3 point) {
        const Picture picture = TakePicture();
        const Vec3 pixel = m_camera->WorldToScreen(point);
        // Screen points count y up from the bottom and picture rows count down from the top, so y
        // 0 is the last row.
        return picture.At(static_cast<int>(pixel.x), picture.height - 1 - static_cast<int>(pixel.y));
    }

    Ref<Camera> m_camera;
};

constexpr std::string_view kRedBall =
    R"(<ModelRenderer><Palette skin="#ff0000"/><Ball size="6" color="skin"/></ModelRenderer>)";

TEST_P(DrawingTest, AModelIsLitAndOutlinedWhereTheCameraSaysItIs) {
    const Vec3 at{4, 2, 7};
    Show(kRedBall, at);
    RunFrames(2);
    EXPECT_FALSE(Gl::HasContext());

    EXPECT_THAT(Seen(at), IsAbout(Color::Red));
    // The ball's radius is 3: 2.8 to the right is still surface but darker, 3.06 to the left falls
    // on the outline, and 3.6 is beyond both.
    EXPECT_THAT(Seen(at + Vec3::Right * 2.8f), IsAbout((Color{0.6f, 0, 0})));
    EXPECT_LT(Seen(at + Vec3::Left * 3.06f).g, 0.5f);
    EXPECT_THAT(Seen(at + Vec3::Left * 3.6f), IsAbout(Color::Green));

    const Vec3 pixel = m_camera->WorldToScreen(at);
    EXPECT_LT(Vec3::Distance(m_camera->ScreenToGround({pixel.x, pixel.y}, at.y), at), 0.01f);
}

TEST_P(DrawingTest, EachInstanceHasItsOwnLook) {
    const Vec3 other{0, 0, 12};
    WriteResource("Ball.xml", fmt::format("<Template>{}</Template>", kRedBall));
    const Ref<Renderer> ball = Template<Renderer>("Ball").Instantiate();
    Template<>("Ball").Instantiate(other);

    // A model takes half of an added colour, so that it can be made out under steady fire.
    ball->SetColor("_VertexColor", Color::Blue);
    EXPECT_THAT(Seen({}), IsAbout((Color{1, 0, 0.5f})));
    ball->SetColor("skin", Color::Black);
    EXPECT_THAT(Seen({}), IsAbout((Color{0, 0, 0.5f})));
    EXPECT_THAT(Seen(other), IsAbout(Color::Red));
    // Half of (0, 0, 0.5) over half of the green background gives (0, 0.5, 0.25).
    ball->SetTint(Color::White.WithAlpha(0.5f));
    EXPECT_THAT(Seen({}), IsAbout((Color{0, 0.5f, 0.25f})));
    ball->SetFloat("_DissolveValue", 0.99f);
    EXPECT_THAT(Seen({}), IsAbout(Color::Green));
}

TEST_P(DrawingTest, AStillModelLeavesOutWhatFacesAwayAndLooksTheSame) {
    // Turned and stretched, with creases and small parts, so that a side mistaken for the other shows.
    const Ref<Renderer> model = Show(R"(<ModelRenderer><Palette skin="#ff8040"/>
        <Ball size="6" color="skin"/><Box at="3 2 1" size="4 3 2" turn="20 40 0" color="skin*0.6"/>
        <Cone at="-3 1 0" size="3 5" sides="5" turn="0 0 30" color="skin*1.2"/></ModelRenderer>)");
    model->Owner().SetLocalRotation(Quat::Euler(15, 70, 0));
    model->Owner().SetLocalScale({1.2f, 0.8f, 1.1f});
    const auto triangles = [] {
        const DrawCounts counts = LastDrawCounts();
        return counts.triangles[DrawCounts::Surfaces] + counts.triangles[DrawCounts::Outlines];
    };

    // The first picture draws the whole model, and its count is the measure. Within the 12 that
    // follow, the count falls below two thirds while not one byte may differ.
    const Picture whole = TakePicture();
    const long allTriangles = triangles();
    for (int i = 0; i < 12; ++i) EXPECT_EQ(TakePicture().bytes, whole.bytes);
    EXPECT_LT(triangles(), allTriangles * 2 / 3);

    // A move ends the saving at once: the next picture draws the full count again.
    model->Owner().SetPosition({1, 0, 0});
    const Picture moved = TakePicture();
    EXPECT_EQ(triangles(), allTriangles);
    EXPECT_NE(moved.bytes, whole.bytes);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(TakePicture().bytes, moved.bytes);
}

TEST_P(DrawingTest, HiddenBonesAndOtherLayersDoNotShow) {
    const Ref<Renderer> model =
        Show(R"(<ModelRenderer><Bone name="hat"><Ball size="6" color="#ff0000"/></Bone></ModelRenderer>)");
    model->Owner().SetLayer(Layers::Index("UI"));
    EXPECT_THAT(Seen({}), IsAbout(Color::Green));
    m_camera->SetCullingMask(LayerMask::All());
    EXPECT_THAT(Seen({}), IsAbout(Color::Red));
    model->Owner().Find("hat")->SetActive(false);
    EXPECT_THAT(Seen({}), IsAbout(Color::Green));
}

TEST_P(DrawingTest, ABarFillsFromItsStartAndLiesUnderWhatStandsOnIt) {
    // The mark's object is at height 5, above the ball's centre at 3, and still the ball must
    // cover it: height alone does not decide what lies on top.
    Show(R"(<GroundMark shape="bar" size="8 16" color="#0000ff" inside="0"/>)", {0, 5, -8})
        ->SetFloat("_Duration", 0.5f);
    Show(kRedBall, {0, 3, -4});
    EXPECT_GT(Seen({3.3f, 0, -7}).b, 0.6f);
    EXPECT_THAT(Seen({3.3f, 0, 6}), IsAbout(Color::Green));
    EXPECT_THAT(Seen({0, 3, -4}), IsAbout(Color::Red));
}

TEST_P(DrawingTest, ACameraInPartOfAScreenIsClippedAndLetsTheScreenShow) {
    Show(kRedBall);
    m_camera->SetEmbedded(true);
    m_camera->SetBackground(Color::Clear);
    m_camera->SetPixelArea({20, 160, 140, 140});
    // The pixel area spans x 20 to 160, so world x 0 lands on pixel 90, just where the clip ends:
    // the ball shows at -0.5 and is cut at 0.5. The box has to be painted before the camera is
    // drawn, or it would cover the ball.
    Screen::AddPainter(Screen::Stage::OverCameras, [&] {
        Painter().DrawBox(Screen::Bounds(), {.top = Color::Blue, .bottom = Color::Blue});
        DrawCamera(*m_camera, {0, 0, 90, 320});
    });
    EXPECT_THAT(Seen({-0.5f, -2, 0}), IsAbout(Color::Red));
    EXPECT_THAT(Seen({0.5f, 0, 0}), IsAbout(Color::Blue));
    EXPECT_THAT(Seen({-8, 0, 0}), IsAbout(Color::Blue));
}

TEST_P(DrawingTest, AnIconCanBeMadeOfAnotherInAColourOfItsOwn) {
    WriteResource("Parts/Tile.svg", R"(<svg viewBox="0 0 10 10" color="#ff0000">
                                         <rect width="10" height="10" fill="currentColor"/></svg>)");
    WriteResource("Icons/Pair.svg", R"(<svg viewBox="0 0 100 100"><use href="../Parts/Tile.svg" width="50"/>
                                         <use href="../Parts/Tile.svg" x="50" y="50" width="50" color="#0000ff"/></svg>)");
    Show(R"(<SpriteRenderer sprite="Icons/Pair" size="12" flat="true"/>)");
    // The icon is 12 wide around the origin, so its quarters have their middles at 3 and -3. SVG
    // counts y downward, which puts the first tile at positive z.
    EXPECT_THAT(Seen({-3, 0, 3}), IsAbout(Color::Red));
    EXPECT_THAT(Seen({3, 0, -3}), IsAbout(Color::Blue));
    EXPECT_THAT(Seen({3, 0, 3}), IsAbout(Color::Green));
}

TEST_P(DrawingTest, ATrailFollowsItsObjectAndIsGoneAfterAJump) {
    const Ref<Renderer> trail =
        Show(R"(<TrailRenderer seconds="0.5" width="2" taper="1" alpha="1" color="#ff0000"/>)", {0, 0, -15});
    // The object goes from z -15 to 15, half a unit a frame. The samples at 2 and -2 place the
    // tail's end near 0: 0.5 seconds hold 30 frames, or 15 units.
    for (int i = 0; i < 60; ++i) {
        trail->SetPosition(trail->Position() + Vec3::Forward * 0.5f);
        RunFrames();
    }
    EXPECT_THAT(Seen({0, 0, 2}), IsAbout(Color::Red));
    EXPECT_THAT(Seen({0, 0, -2}), IsAbout(Color::Green));
    trail->SetActive(false);
    trail->SetActive(true);
    EXPECT_THAT(Seen({0, 0, 2}), IsAbout(Color::Green));
}

TEST_P(DrawingTest, AStillBackdropLooksTheSameAndWhatChangesInItShowsAtOnce) {
    m_camera->SetBackground(Color::Clear);
    // The painter reads both by reference, so the changes below reach it with no other notice.
    Color lower = Color::Blue;
    float boxAt = 20;
    // Two draw calls: a sky that stands still, and a box that moves over it.
    Screen::AddPainter(Screen::Stage::BehindCameras, [&] {
        Painter painter;
        painter.DrawBox(Screen::Bounds(), {.top = Color::Blue, .bottom = lower});
        painter.SetClip({0, 0, 180, 300});
        painter.DrawBox({boxAt, 100, 40, 40}, {.top = Color::Red, .bottom = Color::Red});
    });
    const auto at = [](const Picture& picture, int x, int y) { return picture.At(x, picture.height - 1 - y); };

    const Picture painted = TakePicture();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(TakePicture().bytes, painted.bytes);
    for (const float step : {40, 80, 120}) {
        boxAt = step;
        const Picture moved = TakePicture();
        // The left sample was under the box one picture earlier: at step 80, x 70 lies in the old
        // 40 to 80. A backdrop kept too long would still show red there.
        EXPECT_THAT(at(moved, Math::RoundToInt(step) + 20, 120), IsAbout(Color::Red));
        EXPECT_THAT(at(moved, Math::RoundToInt(step) - 10, 120), IsAbout(Color::Blue));
    }
    lower = Color::Black;
    EXPECT_THAT(at(TakePicture(), 10, 2), IsAbout(Color::Black));
    EXPECT_THAT(at(TakePicture(), 10, 2), IsAbout(Color::Black));
}

INSTANTIATE_TEST_SUITE_P(Qualities, DrawingTest, testing::Values(Quality::High, Quality::Low),
                         [](const auto& run) { return run.param == Quality::High ? "High" : "Low"; });

// The shape kept is 9 to 16. In 1000 by 640 the height limits: 640 * 9 / 16 = 360 wide, with (1000
// - 360) / 2 = 320 left over at each side.
TEST(WindowTest, AnotherShapeIsLetterboxed) {
    EXPECT_EQ(Window::Letterbox(720, 1280), (Area{0, 0, 720, 1280}));
    EXPECT_EQ(Window::Letterbox(1000, 640), (Area{320, 0, 360, 640}));
    EXPECT_EQ(Window::Letterbox(360, 1000), (Area{0, 180, 360, 640}));
}

} // namespace
} // namespace engine
