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

void Picture::SavePng(const std::filesystem::path& file) const {
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(bytes.data()), width, height, kPixelBytes * 8,
                                           width * kPixelBytes, SDL_PIXELFORMAT_XBGR8888),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw Fault(fmt::format("{} cannot be written: {}", file.string(), SDL_GetError()));
}

} // namespace engine
