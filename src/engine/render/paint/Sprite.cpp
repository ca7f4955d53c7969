/*
 * Loads a picture's bytes once and keeps them, so that it can be rasterised again whenever the
 * atlas asks for a rendering. Region picks a width and hands the atlas a callback that calls
 * Rasterise, whose pixels have their colour multiplied by alpha. SVG text is flattened at load,
 * before its size is read.
 */
#include "engine/render/paint/Sprite.h"

#include <bit>

#include <SDL_image.h>

#include "engine/content/Codec.h"
#include "engine/content/Resources.h"
#include "engine/core/State.h"
#include "engine/render/paint/Svg.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// A picture that grows and shrinks must not be rasterised at every size on its way.
int RoundedUp(float pixels) {
    constexpr int kStepsPerDoubling = 8;
    const int size = std::max(Math::CeilToInt(pixels - 0.01f), 1);
    // Steps are an eighth of the power of two below: 100 gives 64, a step of 8 and so 104. Sizes
    // under 16 go up by single pixels.
    const int step = std::max(static_cast<int>(std::bit_floor(static_cast<unsigned>(size))) / kStepsPerDoubling, 1);
    return (size + step - 1) / step * step;
}

void MakeGray(Bitmap& bitmap) {
    for (size_t i = 0; i < bitmap.bytes.size(); i += Bitmap::kChannels) {
        uint8_t* pixel = &bitmap.bytes[i];
        // The weights add up to 256, so white stays 255 and the shift cannot overflow a byte.
        // Alpha is left alone.
        std::fill_n(pixel, 3, static_cast<uint8_t>((pixel[0] * 77 + pixel[1] * 150 + pixel[2] * 29) >> 8));
    }
}

} // namespace

REGISTER_ASSET(Sprite, ".svg", ".png");

std::unique_ptr<Sprite> Sprite::Load(const ResourceFile& file) {
    auto sprite = std::make_unique<Sprite>();
    sprite->m_path = file.path + file.file.extension().string();
    sprite->m_scalable = file.file.extension() == ".svg";
    sprite->m_bytes = sprite->m_scalable ? FlattenSvg(file) : file.Read();
    if (sprite->m_scalable) {
        sprite->m_size = ViewBoxSize(Element::Parse(sprite->m_bytes, sprite->m_path));
    } else {
        const Bitmap bitmap = sprite->Rasterise(0);
        sprite->m_size = {static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
    }
    return sprite;
}

Bitmap Sprite::Rasterise(int width) const {
    SDL_RWops* stream = SDL_RWFromConstMem(m_bytes.data(), static_cast<int>(m_bytes.size()));
    const Surface loaded(m_scalable ? IMG_LoadSizedSVG_RW(stream, width, 0) : IMG_Load_RW(stream, 0), SDL_FreeSurface);
    // The loaders are passed 0 for freeing the source, so the stream is closed here, whether or
    // not they succeeded.
    SDL_RWclose(stream);
    const Surface rgba(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface);
    if (!rgba) throw ContentError(fmt::format("{}: cannot be drawn: {}", m_path, SDL_GetError()));

    Bitmap bitmap(rgba->w, rgba->h);
    for (int y = 0; y < bitmap.height; ++y) {
        // Rows are found by pitch, because a surface may pad them beyond its width.
        const uint8_t* from = static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < bitmap.width; ++x, from += Bitmap::kChannels) {
            uint8_t* to = bitmap.At(x, y);
            for (int channel = 0; channel < 3; ++channel)
                to[channel] = static_cast<uint8_t>(from[channel] * from[3] / 255);
            to[3] = from[3];
        }
    }
    return bitmap;
}

const Atlas::Region& Sprite::Region(Vec2 pixels, bool gray) const {
    const float aspect = m_size.x / m_size.y;
    // A picture taller than wide gets a smaller limit, so that its height fits the atlas too. It
    // is applied after rounding up, which could otherwise pass it.
    const int widest = Math::FloorToInt((Atlas::kLargest - 1) * std::min(aspect, 1.0f));
    // The width must cover both sides asked for: at aspect 2, a request of 100 by 80 needs 160. A
    // PNG has one size, so its key is 0.
    const int width =
        m_scalable
            ? std::min(RoundedUp(std::min(std::max(pixels.x, pixels.y * aspect), float{Atlas::kLargest})), widest)
            : 0;
    return State<Atlas>().Find({this, {width, gray}}, [&] {
        Bitmap bitmap = Rasterise(width);
        if (gray) MakeGray(bitmap);
        return Atlas::Rendering{std::move(bitmap)};
    });
}

} // namespace engine
