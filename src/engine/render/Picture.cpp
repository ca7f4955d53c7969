#include "engine/render/Picture.h"

#include <SDL_image.h>

#include "engine/core/Fault.h"

namespace engine {

Picture::Picture(int pixelsAcross, int pixelsDown)
    : width(pixelsAcross), height(pixelsDown), bytes(static_cast<size_t>(width) * height * kPixelBytes) {}

Color Picture::At(int x, int y) const {
    const uint8_t* pixel = &bytes.at((static_cast<size_t>(y) * width + x) * kPixelBytes);
    return Color::FromBytes(pixel[0], pixel[1], pixel[2]);
}

void Picture::Paste(const Picture& other, int x, int y) {
    const int rowBytes = other.width * kPixelBytes;
    for (int row = 0; row < other.height; ++row)
        std::copy_n(&other.bytes[static_cast<size_t>(row) * rowBytes], rowBytes,
                    &bytes[(static_cast<size_t>(y + row) * width + x) * kPixelBytes]);
}

namespace {

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

/// Lends the picture's pixels; it must outlive the surface.
Surface Lent(const Picture& picture) {
    return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(picture.bytes.data()), picture.width,
                                               picture.height, Picture::kPixelBytes * 8,
                                               picture.width * Picture::kPixelBytes, SDL_PIXELFORMAT_XBGR8888),
            SDL_FreeSurface};
}

/// The quality of a saved JPEG, out of 100.
constexpr int kJpegQuality = 88;

} // namespace

Picture Picture::Load(const std::filesystem::path& file) {
    const Surface loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
    const Surface converted(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_XBGR8888, 0) : nullptr,
                            SDL_FreeSurface);
    if (!converted) throw Fault(fmt::format("{} cannot be read: {}", file.string(), SDL_GetError()));
    Picture picture(converted->w, converted->h);
    const int rowBytes = picture.width * kPixelBytes;
    for (int row = 0; row < picture.height; ++row)
        std::copy_n(static_cast<const uint8_t*>(converted->pixels) + static_cast<size_t>(row) * converted->pitch,
                    rowBytes, &picture.bytes[static_cast<size_t>(row) * rowBytes]);
    return picture;
}

void Picture::SavePng(const std::filesystem::path& file) const {
    const Surface surface = Lent(*this);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw Fault(fmt::format("{} cannot be written: {}", file.string(), SDL_GetError()));
}

void Picture::SaveJpg(const std::filesystem::path& file) const {
    const Surface surface = Lent(*this);
    if (!surface || IMG_SaveJPG(surface.get(), file.c_str(), kJpegQuality) != 0)
        throw Fault(fmt::format("{} cannot be written: {}", file.string(), SDL_GetError()));
}

} // namespace engine
