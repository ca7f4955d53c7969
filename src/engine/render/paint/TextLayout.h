#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Area.h"
#include "engine/math/Color.h"

namespace engine {

class Font;

/// A rich text, shaped once and then fitted into boxes. It needs no graphics context.
class TextLayout {
public:
    /// How to set the text.
    struct Fit {
        /// The em, in the units of the box. The text wraps first, and then shrinks until it fits.
        float size = 28;
        bool wrap = true;
        /// 0 is left and bottom, 1 is right and top.
        Vec2 align{0.5f, 0.5f};
    };

    struct PlacedGlyph {
        const Font* font;
        uint32_t id;
        /// Of its origin, on the baseline.
        Vec2 position;
        std::optional<Color> color;
    };

    struct Placed {
        std::vector<PlacedGlyph> glyphs;
        /// The em that it came to.
        float size = 0;
        int lineCount = 0;
        /// Where each line's letters stand, from its first character to its last and from below its baseline to the
        /// top of its tallest letters.
        std::vector<Area> lines;
        /// It did not fit even at the smallest size that can be read.
        bool overflows = false;
    };

    explicit TextLayout(std::string_view markup = {});

    /// The room that it takes at `size` in lines no wider than `width`.
    Vec2 Measure(float size, float width = Math::kInfinity) const;
    Placed Place(Area box, const Fit& fit) const;
    bool HasMissingGlyphs() const;

private:
    /// `InWord` lies inside a word that is kept whole where it can be.
    enum class Break { Never, Allowed, InWord, Forced };

    /// Lengths are in ems.
    struct Glyph {
        const Font* font;
        uint32_t id;
        float advance;
        Vec2 offset;
        std::optional<Color> color;
        bool blank;
        Break after;
    };

    struct Line {
        size_t begin, end;
        float width;
    };

    /// With `inWords`, lines may break inside words too.
    std::vector<Line> BreakLines(float width, bool inWords = false) const;
    int InkedGlyphs(const Line& line) const;
    static Vec2 Extent(const std::vector<Line>& lines);

    std::vector<Glyph> m_glyphs;
};

} // namespace engine
