/*
 * Composes the backdrop, the cameras and the later paint stages into a screen-sized surface, which
 * is then shown in the window or read back as a picture. `Compositor` owns the surfaces and
 * passes, and makes them only once `GetCompositor` has seen to a graphics context. Each camera
 * collects a `DrawList` from the renderers, then draws straight to the screen surface or through a
 * layer laid over it. The steps share the library's global state, so bindings, scissor and
 * viewport must be put back before the next one paints.
 */
#include "engine/render/Drawing.h"

#include "engine/core/Fault.h"
#include "engine/core/State.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/FlatPass.h"
#include "engine/render/gl/SolidPass.h"
#include "engine/render/gl/Surface.h"
#include "engine/render/paint/Painter.h"

namespace engine {
namespace {

constexpr int kSamples = 4;

// Makes one triangle with corners at -1 -1, 3 -1 and -1 3, which covers the whole view without a
// vertex buffer.
constexpr std::string_view kOverlayVertex = R"(
void main() {
    gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 0.0, 1.0);
}
)";

// Reads the layer at the very pixel being drawn, which works because layer and screen have the
// same size. Opacity scales all four channels, as the colours are premultiplied.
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
    // Edges are rounded rather than sizes, so areas that share an edge still meet. An area from
    // 10.4 to 15.8 becomes 10 to 16, and a neighbour that begins at 15.8 begins at 16.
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
    // The colour is premultiplied here, as the blending expects of everything in a surface. The
    // depth mask must be on, or the depth buffer would not be cleared.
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

/// The backdrop is painted first, on a cleared screen, and mostly the same from frame to frame. The picture of its
/// leading draw calls is kept, and copied in place of them while they stay exactly the same: the same calls on the
/// same pixels make the same picture.
class KeptBackdrop {
public:
    void Paint(const Surface& screen) {
        // The painter's batches are handed to `Draw` rather than drawn as they come, so that they
        // can be compared with the last frame's.
        Painter::Keeping keeping([&](std::vector<Painter::Batch> batches) { Draw(screen, std::move(batches)); });
        Screen::Paint(Screen::Stage::BehindCameras);
    }

private:
    void Draw(const Surface& screen, std::vector<Painter::Batch> batches) {
        // Counts the leading calls equal to the last frame's. If A B C follows A B D, that is 2.
        const size_t same = static_cast<size_t>(std::ranges::mismatch(batches, m_last).in1 - batches.begin());
        const bool fits = m_picture && m_picture->Width() == screen.Width() && m_picture->Height() == screen.Height();
        // The picture is of use only while every call in it is unchanged. If it holds 3 calls and
        // only 2 still match, it is given up and made again from those 2.
        if (!fits || same < m_pictured) m_pictured = 0;

        size_t next = 0;
        if (m_pictured > 0) {
            CopyWhole(*m_picture, screen, screen);
            next = m_pictured;
        } else if (same > 0) {
            // Those that stood still since the last frame are likely to go on doing so.
            for (; next < same; ++next) Painter::Draw(batches[next]);
            if (!fits) m_picture.emplace(screen.Width(), screen.Height(), 0);
            // Taken before the changing calls are drawn, so that the picture holds the steady ones
            // alone. It is not extended later when more calls match; they are drawn on top of it.
            CopyWhole(screen, *m_picture, screen);
            m_pictured = same;
        }
        for (; next < batches.size(); ++next) Painter::Draw(batches[next]);
        m_last = std::move(batches);
    }

    /// Leaves the screen bound.
    static void CopyWhole(const Surface& from, const Surface& to, const Surface& screen) {
        // The scissor also cuts blits, and a painted batch may have left it on.
        glDisable(GL_SCISSOR_TEST);
        const PixelBox whole(Area(0, 0, static_cast<float>(from.Width()), static_cast<float>(from.Height())));
        Copy(from, whole, to.Framebuffer(), whole);
        glBindFramebuffer(GL_FRAMEBUFFER, screen.Framebuffer());
    }

    std::vector<Painter::Batch> m_last;
    std::optional<Surface> m_picture;
    /// How many of the last frame's calls the picture holds.
    size_t m_pictured = 0;
};

/// Holds the context when no window does.
struct OffscreenContext {
    OffscreenContext() {
        // Makes a hidden window only where no context exists yet, and holds on to it so that the
        // context lasts.
        if (!Gl::HasContext()) window = Window::Offscreen();
    }

    std::unique_ptr<Window> window;
};

class Compositor {
public:
    const Surface& ClearScreen() {
        const Surface& screen = Bind(m_screen, 0);
        // The scissor limits clearing too, so it has to go first.
        glDisable(GL_SCISSOR_TEST);
        SetViewport(Screen::Bounds());
        Clear(Color::Black, GL_COLOR_BUFFER_BIT);
        return screen;
    }

    const Surface& DrawScreen() {
        const Surface& screen = ClearScreen();
        m_backdrop.Paint(screen);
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
        // An embedded camera is not refused here, as only `DrawScreen` passes over those.
        const Area shown = camera.PixelArea().Intersect(clip).Intersect(Screen::Bounds());
        if (shown.IsEmpty() || camera.CullingMask().bits == 0) return;
        DrawList list = Collect(camera);
        const Color background = camera.Background();
        const bool covers = background.a >= 1 && opacity >= 1;
        const bool multisampled = Screen::GetQuality() == Quality::High;
        // Direct drawing needs a result that may replace the screen's pixels, or single-sampled
        // drawing that can blend onto them. With multisampling, a clear background has to take the
        // layer, because the resolving copy overwrites instead of blending.
        const bool direct = covers || (!multisampled && background.a <= 0 && opacity >= 1);
        std::optional<Surface>& target = direct ? m_screen : m_layer;

        const PixelBox box(shown);
        glEnable(GL_SCISSOR_TEST);
        glScissor(box.left, box.bottom, box.Width(), box.Height());
        // The viewport stays the camera's whole area while the scissor holds the clipped part, so
        // clipping cuts the view instead of squeezing it.
        SetViewport(camera.PixelArea());
        // The target is bound first to make sure it exists at the right size; with multisampling,
        // drawing then goes elsewhere and comes back here through the copy.
        const GLuint resolved = Bind(target, 0).Framebuffer();
        if (multisampled) Bind(m_multisampled, kSamples);
        // A direct camera that does not cover keeps the colours already on the screen. Depth is
        // cleared for each camera, so one does not hide things from the next.
        Clear(background, direct && !covers ? GL_DEPTH_BUFFER_BIT : GL_DEPTH_BUFFER_BIT | GL_COLOR_BUFFER_BIT);
        DrawWorld(list);
        // OpenGL ES 3 resolves samples only between equal rectangles, hence the same box twice.
        if (multisampled) Copy(*m_multisampled, box, resolved, box);

        Bind(m_screen, 0);
        SetViewport(Screen::Bounds());
        // The scissor is still on, so only the camera's part of the layer is laid over the screen;
        // the rest may hold another camera's remains.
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
            // The hook is run per renderer, and layers outside the camera's mask are never asked
            // to draw.
            if (camera.CullingMask().Has(renderer.Owner().Layer()))
                renderer.RunHook("Draw", [&] { renderer.Draw(list); });
        });
        return list;
    }

    void DrawWorld(DrawList& list) {
        // Both passes are prepared from the full list before either draws, since their draws
        // alternate below.
        m_solids.Prepare(list);
        m_flats.Prepare(list);
        glActiveTexture(GL_TEXTURE0);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        // Matches premultiplied colours: a source with alpha 0 is purely added. The overlay relies
        // on this setting as well.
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
    KeptBackdrop m_backdrop;
    Gl::Program m_overlay{kOverlayVertex, kOverlayFragment};
    /// A camera that lets the screen show through draws into the layer, which is then laid over the screen.
    std::optional<Surface> m_screen, m_multisampled, m_layer;
};

Compositor& GetCompositor() {
    // Comes first because the compositor compiles its overlay program on construction, which needs
    // a context.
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
    // The library delivers the bottom row first, so rows are swapped end for end. With 5 rows, 0
    // trades with 4 and 1 with 3, and the middle one stays.
    for (int y = 0; y < picture.height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(picture.height - 1 - y));
    return picture;
}

struct LastCounts {
    DrawCounts counts;
};

/// What the screen's drawing asked of the graphics library, kept for `LastDrawCounts`.
const Surface& DrawCountedScreen() {
    // This result is dropped, so that what was counted before the drawing is not charged to it.
    Gl::TakeCounts();
    const Surface& screen = GetCompositor().DrawScreen();
    State<LastCounts>().counts = Gl::TakeCounts();
    return screen;
}

} // namespace

void DrawScreen() {
    DrawCountedScreen();
    // Waits until the graphics library has carried out everything, as nothing is read back here
    // that would force it to.
    glFinish();
}

DrawCounts LastDrawCounts() {
    return State<LastCounts>().counts;
}

void DrawScreenToWindow(Area pixels) {
    const Surface& screen = DrawCountedScreen();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Blackens the whole window, so the bars beside the screen's area hold no old picture.
    Clear(Color::Black, GL_COLOR_BUFFER_BIT);
    Copy(screen, PixelBox(Screen::Bounds()), 0, PixelBox(pixels));
}

Picture TakePicture() {
    return Read(DrawCountedScreen());
}

Picture TakePicture(const Camera& camera) {
    // The reference outlasts the camera's drawing, since the surface is only remade when the
    // screen's size changes. The backdrop and the other paint stages are not drawn, and the last
    // draw counts stay as they were.
    const Surface& screen = GetCompositor().ClearScreen();
    DrawCamera(camera, Screen::Bounds());
    return Read(screen);
}

void DrawCamera(const Camera& camera, Area clip, float opacity) {
    GetCompositor().DrawCamera(camera, clip, opacity);
}

} // namespace engine
