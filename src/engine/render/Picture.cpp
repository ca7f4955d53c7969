/*
 * Holds pixels and moves them to and from image files through SDL's image library. Loading
 * converts whatever was read to the one layout used here. Saving goes in two stages: the library
 * encodes into memory through `Encoded`, and only a finished result reaches `WriteWhole`, so a
 * failed encoding does not touch the file. Failures of loading and saving come out as a `Fault`.
 */
#include "engine/render/Picture.h"

#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Fault.h"

namespace engine {

// `bytes` is sized from the members, which works because `width` and `height` are declared before
// it. All pixels start as zeros.
Picture::Picture(int pixelsAcross, int pixelsDown)
    : width(pixelsAcross), height(pixelsDown), bytes(static_cast<size_t>(width) * height * kPixelBytes) {}

Color Picture::At(int x, int y) const {
    // In a picture 10 wide, x 3 and y 2 start at byte (20 + 3) * 4 = 92. `at` checks against the
    // whole buffer, not the row, so x must lie within the width.
    const uint8_t* pixel = &bytes.at((static_cast<size_t>(y) * width + x) * kPixelBytes);
    return Color::FromBytes(pixel[0], pixel[1], pixel[2]);
}

// Nothing checks the fit; each row is copied straight to its place.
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
    // SDL asks for a pointer it may write through, hence the cast; the savers only read. The
    // format has no alpha, so the fourth byte is ignored. The result may be null, which callers
    // check.
    return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(picture.bytes.data()), picture.width,
                                               picture.height, Picture::kPixelBytes * 8,
                                               picture.width * Picture::kPixelBytes, SDL_PIXELFORMAT_XBGR8888),
            SDL_FreeSurface};
}

/// The quality of a saved JPEG, out of 100.
constexpr int kJpegQuality = 88;

/// What the image library writes, kept in memory: its own writes to a file go unchecked, so that a full disk would
/// leave a picture cut short and report nothing.
class Encoded {
public:
    Encoded() : m_stream(SDL_AllocRW()) {
        if (!m_stream) throw Fault(fmt::format("A picture cannot be made: {}", SDL_GetError()));
        // The callbacks are plain functions and find their object through this pointer, so the
        // object must not move; that is why copying is deleted.
        m_stream->hidden.unknown.data1 = this;
        m_stream->size = [](SDL_RWops* stream) { return static_cast<Sint64>(Of(stream).m_bytes.size()); };
        m_stream->seek = Seek;
        m_stream->write = Write;
        m_stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
        m_stream->close = [](SDL_RWops*) { return 0; };
    }
    Encoded(const Encoded&) = delete;
    Encoded& operator=(const Encoded&) = delete;
    // `close` does nothing, and the stream is freed here alone.
    ~Encoded() { SDL_FreeRW(m_stream); }

    SDL_RWops* Stream() const { return m_stream; }
    const std::string& Bytes() const { return m_bytes; }

private:
    static Encoded& Of(SDL_RWops* stream) { return *static_cast<Encoded*>(stream->hidden.unknown.data1); }

    static Sint64 Seek(SDL_RWops* stream, Sint64 offset, int whence) {
        Encoded& encoded = Of(stream);
        // Any `whence` other than the first two counts from the end.
        const Sint64 from = whence == RW_SEEK_SET   ? 0
                            : whence == RW_SEEK_CUR ? static_cast<Sint64>(encoded.m_at)
                                                    : static_cast<Sint64>(encoded.m_bytes.size());
        // Returns -1 and leaves the position as it was. Going past the end is allowed: the next
        // write fills the gap with zeros.
        if (from + offset < 0) return SDL_SetError("A seek before the start of a picture");
        encoded.m_at = static_cast<size_t>(from + offset);
        return from + offset;
    }

    static size_t Write(SDL_RWops* stream, const void* bytes, size_t size, size_t count) {
        Encoded& encoded = Of(stream);
        const size_t length = size * count;
        // Grows only by what is missing: with 100 bytes held, 20 written at 90 replace 10 and add
        // 10.
        if (encoded.m_bytes.size() < encoded.m_at + length) encoded.m_bytes.resize(encoded.m_at + length);
        std::memcpy(encoded.m_bytes.data() + encoded.m_at, bytes, length);
        encoded.m_at += length;
        // SDL expects the number of items here, not of bytes.
        return count;
    }

    SDL_RWops* m_stream;
    std::string m_bytes;
    size_t m_at = 0;
};

/// Writes the whole of `bytes` to `file`, or throws a `Fault` that says why not, and leaves no picture cut short.
void WriteWhole(const std::filesystem::path& file, const std::string& bytes) {
    // An existing file is emptied at once, so after a later failure its old content is gone too.
    const int output = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (output < 0) throw Fault(fmt::format("{} cannot be written: {}", file.string(), std::strerror(errno)));
    int error = 0;
    for (size_t done = 0; done < bytes.size() && error == 0;) {
        // One call may take only part of the bytes, so the loop goes on from `done`. An
        // interrupted call sets no error and is tried again; a write of 0 counts as an error, or
        // the loop might never end.
        const ssize_t written = write(output, bytes.data() + done, bytes.size() - done);
        if (written > 0)
            done += static_cast<size_t>(written);
        else if (written == 0 || errno != EINTR)
            error = written == 0 ? EIO : errno;
    }
    // The file's kind must be asked while it is still open.
    struct stat status{};
    // Only a file of its own is taken away: never a device or a pipe that was named, such as /dev/full.
    const bool ownFile = fstat(output, &status) == 0 && S_ISREG(status.st_mode);
    // Closing can report a write that failed late. The first error is kept, in a variable, since
    // later calls may change `errno`.
    if (close(output) != 0 && error == 0) error = errno;
    if (error == 0) return;
    if (ownFile) unlink(file.c_str());
    throw Fault(fmt::format("{} cannot be written: {}", file.string(), std::strerror(error)));
}

} // namespace

Picture Picture::Load(const std::filesystem::path& file) {
    const Surface loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
    const Surface converted(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_XBGR8888, 0) : nullptr,
                            SDL_FreeSurface);
    // Covers both a failed read and a failed conversion.
    if (!converted) throw Fault(fmt::format("{} cannot be read: {}", file.string(), SDL_GetError()));
    Picture picture(converted->w, converted->h);
    const int rowBytes = picture.width * kPixelBytes;
    // SDL's rows may be padded to `pitch`, so they are copied one at a time.
    for (int row = 0; row < picture.height; ++row)
        std::copy_n(static_cast<const uint8_t*>(converted->pixels) + static_cast<size_t>(row) * converted->pitch,
                    rowBytes, &picture.bytes[static_cast<size_t>(row) * rowBytes]);
    return picture;
}

void Picture::SavePng(const std::filesystem::path& file) const {
    const Surface surface = Lent(*this);
    const Encoded encoded;
    // The 0 tells the library not to close the stream, which belongs to `encoded`.
    if (!surface || IMG_SavePNG_RW(surface.get(), encoded.Stream(), 0) != 0)
        throw Fault(fmt::format("{} cannot be written: {}", file.string(), SDL_GetError()));
    WriteWhole(file, encoded.Bytes());
}

// Works as `SavePng` does, but JPEG is lossy: pixels loaded back may differ from these.
void Picture::SaveJpg(const std::filesystem::path& file) const {
    const Surface surface = Lent(*this);
    const Encoded encoded;
    if (!surface || IMG_SaveJPG_RW(surface.get(), encoded.Stream(), 0, kJpegQuality) != 0)
        throw Fault(fmt::format("{} cannot be written: {}", file.string(), SDL_GetError()));
    WriteWhole(file, encoded.Bytes());
}

} // namespace engine
