#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/paint/Atlas.h"

namespace engine {

/// One typeface, which turns characters into glyphs and glyphs into pixels. Lengths are in ems.
class Font {
public:
    struct ShapedGlyph {
        uint32_t id;
        /// The index of the first character it stands for.
        size_t cluster;
        float advance;
        Vec2 offset;
    };

    Font(const std::string& file, int index);
    ~Font();

    bool Has(char32_t character) const;
    /// The glyphs of `text[begin, end)`.
    std::vector<ShapedGlyph> Shape(std::u32string_view text, size_t begin, size_t end) const;
    /// White, at `pixels` to the em, and grown all round by `spread` pixels, as for an outline.
    Atlas::Rendering Rasterise(uint32_t glyph, float pixels, float spread) const;
    /// The same on the graphics card, with `spread` in ems. Only inside a drawing.
    const Atlas::Region& Region(uint32_t glyph, int pixels, float spread) const;

private:
    struct Libraries;
    std::unique_ptr<Libraries> m_libraries;
};

/// The game's typefaces, each loaded when a character first needs it.
namespace Fonts {

/// Throws a `StartupError` that names the package to install if one is missing.
void Verify();

/// Such as "en", "ja" or "zh_TW". It chooses among the regional forms of Chinese characters, and the rules for breaks.
void SetLanguage(std::string language);
const std::string& Language();

/// The first that has the character. If none has, the main one.
const Font& For(char32_t character);

} // namespace Fonts
} // namespace engine
