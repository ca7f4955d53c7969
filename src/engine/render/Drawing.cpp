#include "engine/render/Drawing.h"

#include "engine/core/Fault.h"
#include "engine/core/State.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/FlatPass.h"
#include "engine/render/gl/SolidPass.h"
#include "engine/render/gl/Surface.h"

namespace engine {
namespace {

constexpr int kSamples = 4;

constexpr std::string_view kOverlayVertex = R"(
void main() {
    gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 0.0, 1.0);
}
)";

constexpr std::string_view kOverlayFragment = R"(
uniform sampler2D picture;
uniform float opacity;
out vec4 result;

void main() {
    result = texelFetch(picture, ivec2(gl_FragCoord.xy), 0) * opacity;
}
)";

/// Whole pixels.
struct PixelBox {
    explicit PixelBox(Area area)
        : left(Math::RoundToInt(area.x)),
          bottom(Math::RoundToInt(area.y)),
          right(Math::RoundToInt(area.Max().x)),
          top(Math::RoundToInt(area.Max().y)) {}

    int Width() const { return right - left; }
    int Height() const { return top - bottom; }

    int left, bottom, right, top;
};

void SetViewport(Area area) {
    const PixelBox box(area);
    glViewport(box.left, box.bottom, box.Width(), box.Height());
}

void Clear(Color color, GLbitfield buffers) {
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glDepthMask(GL_TRUE);
    glClear(buffers);
}

void Copy(const Surface& from, PixelBox source, GLuint to, PixelBox target) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.Framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(source.left, source.bottom, source.right, source.top, target.left, target.bottom, target.right,
                      target.top, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

/// Holds the context when no window does.
struct OffscreenContext {
    OffscreenContext() {
        if (!Gl::HasContext()) window = Window::Offscreen();
    }

    std::unique_ptr<Window> window;
};

class Compositor {
public:
    const Surface& ClearScreen() {
        const Surface& screen = Bind(m_screen, 0);
        glDisable(GL_SCISSOR_TEST);
        SetViewport(Screen::Bounds());
        Clear(Color::Black, GL_COLOR_BUFFER_BIT);
        return screen;
    }

    const Surface& DrawScreen() {
        const Surface& screen = ClearScreen();
        Screen::Paint(Screen::Stage::BehindCameras);
        for (const Camera* camera : Camera::All()) {
            if (!camera->IsEmbedded())
                Faults::Guard("drawing a camera", [&] { DrawCamera(*camera, Screen::Bounds(), 1); });
        }
        Screen::Paint(Screen::Stage::OverCameras);
        Screen::Paint(Screen::Stage::OverAll);
        glDisable(GL_SCISSOR_TEST);
        return screen;
    }

    void DrawCamera(const Camera& camera, Area clip, float opacity) {
        const Area shown = camera.PixelArea().Intersect(clip).Intersect(Screen::Bounds());
        if (shown.IsEmpty() || camera.CullingMask().bits == 0) return;
        DrawList list = Collect(camera);
        const Color background = camera.Background();
        const bool covers = background.a >= 1 && opacity >= 1;
        const bool multisampled = Screen::GetQuality() == Quality::High;
        const bool direct = covers || (!multisampled && background.a <= 0 && opacity >= 1);
        std::optional<Surface>& target = direct ? m_screen : m_layer;

        const PixelBox box(shown);
        glEnable(GL_SCISSOR_TEST);
        glScissor(box.left, box.bottom, box.Width(), box.Height());
        SetViewport(camera.PixelArea());
        const GLuint resolved = Bind(target, 0).Framebuffer();
        if (multisampled) Bind(m_multisampled, kSamples);
        Clear(background, direct && !covers ? GL_DEPTH_BUFFER_BIT : GL_DEPTH_BUFFER_BIT | GL_COLOR_BUFFER_BIT);
        DrawWorld(list);
        if (multisampled) Copy(*m_multisampled, box, resolved, box);

        Bind(m_screen, 0);
        SetViewport(Screen::Bounds());
        if (!direct) Overlay(*m_layer, opacity);
        glDisable(GL_SCISSOR_TEST);
    }

private:
    /// Makes the surface anew if the screen's size has changed.
    static const Surface& Bind(std::optional<Surface>& surface, int samples) {
        const PixelBox screen(Screen::Bounds());
        if (!surface || surface->Width() != screen.Width() || surface->Height() != screen.Height())
            surface.emplace(screen.Width(), screen.Height(), samples);
        glBindFramebuffer(GL_FRAMEBUFFER, surface->Framebuffer());
        return *surface;
    }

    static DrawList Collect(const Camera& camera) {
        DrawList list{View(camera)};
        State<Roster<Renderer>>().ForEach([&](Renderer& renderer) {
            if (camera.CullingMask().Has(renderer.Owner().Layer()))
                renderer.RunHook("Draw", [&] { renderer.Draw(list); });
        });
        return list;
    }

    void DrawWorld(DrawList& list) {
        m_solids.Prepare(list);
        m_flats.Prepare(list);
        glActiveTexture(GL_TEXTURE0);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        m_solids.DrawOpaque(list.GetView());
        m_flats.Draw(list, false);
        m_solids.DrawTranslucent(list.GetView());
        m_flats.Draw(list, true);
        glDisable(GL_DEPTH_TEST);
    }

    void Overlay(const Surface& layer, float opacity) const {
        m_overlay.Use();
        glUniform1f(m_overlay.Uniform("opacity"), opacity);
        glBindTexture(GL_TEXTURE_2D, layer.Texture());
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }

    SolidPass m_solids;
    FlatPass m_flats;
    Gl::Program m_overlay{kOverlayVertex, kOverlayFragment};
    /// A camera that lets the screen show through draws into the layer, which is then laid over the screen.
    std::optional<Surface> m_screen, m_multisampled, m_layer;
};

Compositor& GetCompositor() {
    State<OffscreenContext>();
    return State<Compositor>();
}

Picture Read(const Surface& surface) {
    Picture picture(surface.Width(), surface.Height());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, surface.Framebuffer());
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.bytes.data());
    const auto row = [&](int y) {
        return picture.bytes.begin() + static_cast<ptrdiff_t>(y) * picture.width * Picture::kPixelBytes;
    };
    for (int y = 0; y < picture.height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(picture.height - 1 - y));
    return picture;
}

struct LastCounts {
    DrawCounts counts;
};

/// What the screen's drawing asked of the graphics library, kept for `LastDrawCounts`.
const Surface& DrawCountedScreen() {
    Gl::TakeCounts();
    const Surface& screen = GetCompositor().DrawScreen();
    State<LastCounts>().counts = Gl::TakeCounts();
    return screen;
}

} // namespace

void DrawScreen() {
    DrawCountedScreen();
    glFinish();
}

DrawCounts LastDrawCounts() {
    return State<LastCounts>().counts;
}

void DrawScreenToWindow(Area pixels) {
    const Surface& screen = DrawCountedScreen();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Clear(Color::Black, GL_COLOR_BUFFER_BIT);
    Copy(screen, PixelBox(Screen::Bounds()), 0, PixelBox(pixels));
}

Picture TakePicture() {
    return Read(DrawCountedScreen());
}

Picture TakePicture(const Camera& camera) {
    const Surface& screen = GetCompositor().ClearScreen();
    DrawCamera(camera, Screen::Bounds());
    return Read(screen);
}

void DrawCamera(const Camera& camera, Area clip, float opacity) {
    GetCompositor().DrawCamera(camera, clip, opacity);
}

} // namespace engine
