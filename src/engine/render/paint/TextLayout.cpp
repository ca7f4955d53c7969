#include "engine/render/paint/TextLayout.h"

#include <linebreak.h>

#include "engine/render/paint/Font.h"
#include "engine/render/paint/RichText.h"

namespace engine {
namespace {

// In ems.
constexpr float kLineHeight = 1.22f;
/// From a line's middle down to its baseline: half the height of a capital.
constexpr float kBaseline = 0.36f;
/// How far the letters of most scripts reach below the baseline and above it.
constexpr float kDescent = 0.25f, kAscent = 0.8f;
constexpr float kTolerance = 0.01f;

constexpr float kShrinkStep = 0.94f;
constexpr float kSmallestShare = 0.4f;
/// How far a text may shrink to take back a last line of one or two characters, which Chinese and Japanese, broken
/// anywhere, would otherwise leave alone ("クリ" above "ア").
constexpr float kSmallestToJoin = 0.8f;
constexpr int kMostLoneGlyphs = 2;

bool IsInvisible(char32_t character) {
    return character == U'\u200b' || character < U' ';
}

bool IsHangul(char32_t character) {
    return character >= U'\uac00' && character <= U'\ud7a3';
}

/// A letter of a katakana word, its long-vowel mark and its iteration marks among them, in full or half width. The
/// middle dot that parts two such words is not one.
bool IsKatakana(char32_t character) {
    return (character >= U'\u30a1' && character <= U'\u30fa') || (character >= U'\u30fc' && character <= U'\u30fe') ||
           (character >= U'\u31f0' && character <= U'\u31ff') || (character >= U'\uff66' && character <= U'\uff9f');
}

/// What Japanese never puts at the start of a line: small kana, the long-vowel and iteration marks, and closing or
/// trailing punctuation.
bool StartsNoLine(char32_t character) {
    static constexpr std::u32string_view kNeverFirst =
        U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿｧｨｩｪｫｬｭｮｯ"
        U"ーｰゝゞヽヾ々〻゛゜"
        U"、。，．・：；？！‼⁇⁈⁉｡､･」』）］｝〕〉》】〙〗〟｣’”»";
    return kNeverFirst.find(character) != std::u32string_view::npos;
}

/// Where the lines of `text` may break. A gap inside a katakana word is `kInWord`: a line breaks there only when the
/// word has no room on a line of its own, even shrunk.
constexpr char kInWord = 'w';

/// libunibreak's verdict for the gap after each character, as amended for Korean and Japanese.
std::string FindBreaks(const std::u32string& text) {
    std::string breaks(text.size(), LINEBREAK_NOBREAK);
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(text.data()), text.size(), Fonts::Language().c_str(),
                         breaks.data());
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        // Korean is written with spaces, and reads best broken only there.
        if (IsHangul(text[i + 1]) && text[i] > U' ' && !IsInvisible(text[i])) breaks[i] = LINEBREAK_NOBREAK;
        if (breaks[i] != LINEBREAK_ALLOWBREAK) continue;
        if (StartsNoLine(text[i + 1])) {
            breaks[i] = LINEBREAK_NOBREAK;
        } else if (IsKatakana(text[i]) && IsKatakana(text[i + 1])) {
            breaks[i] = kInWord;
        }
    }
    return breaks;
}

} // namespace

TextLayout::TextLayout(std::string_view markup) {
    const RichText rich(markup);
    const std::u32string& text = rich.characters;
    if (text.empty()) return;
    const std::string breaks = FindBreaks(text);
    const auto fontOf = [&](size_t index) { return &Fonts::For(IsInvisible(text[index]) ? U' ' : text[index]); };

    for (size_t begin = 0, end = 0; begin < text.size(); begin = end) {
        const Font* font = fontOf(begin);
        while (end < text.size() && fontOf(end) == font) ++end;
        const auto shaped = font->Shape(text, begin, end);
        for (size_t i = 0; i < shaped.size(); ++i) {
            const Font::ShapedGlyph& glyph = shaped[i];
            const char32_t character = text[glyph.cluster];
            // A break lies between clusters, never among the glyphs of one.
            const size_t next = i + 1 < shaped.size() ? shaped[i + 1].cluster : end;
            Break after = Break::Never;
            if (next > glyph.cluster && breaks[next - 1] == LINEBREAK_ALLOWBREAK) after = Break::Allowed;
            if (next > glyph.cluster && breaks[next - 1] == kInWord) after = Break::InWord;
            if (character == U'\n') after = Break::Forced;
            m_glyphs.push_back({font, glyph.id, IsInvisible(character) ? 0 : glyph.advance, glyph.offset,
                                rich.colors[glyph.cluster], IsInvisible(character) || character == U' ', after});
        }
    }
}

std::vector<TextLayout::Line> TextLayout::BreakLines(float width, bool inWords) const {
    std::vector<Line> lines;
    for (size_t begin = 0; begin < m_glyphs.size(); begin = lines.back().end) {
        // Blanks at a line's end take no room. A word too long for any line gets one to itself.
        Line line{begin, begin, 0};
        float pen = 0, inked = 0;
        for (size_t i = begin; i < m_glyphs.size(); ++i) {
            const Glyph& glyph = m_glyphs[i];
            pen += glyph.advance;
            if (!glyph.blank) inked = pen;
            if (inked > width + kTolerance && line.end > begin) break;
            const bool breaks = glyph.after == Break::Allowed || glyph.after == Break::Forced ||
                                (inWords && glyph.after == Break::InWord);
            if (breaks || i + 1 == m_glyphs.size()) line = {begin, i + 1, inked};
            if (glyph.after == Break::Forced) break;
        }
        lines.push_back(line);
    }
    return lines;
}

Vec2 TextLayout::Extent(const std::vector<Line>& lines) {
    Vec2 extent{0, kLineHeight * static_cast<float>(lines.size())};
    for (const Line& line : lines) extent.x = std::max(extent.x, line.width);
    return extent;
}

Vec2 TextLayout::Measure(float size, float width) const {
    return Extent(BreakLines(width / size)) * size;
}

TextLayout::Placed TextLayout::Place(Area box, const Fit& fit) const {
    Placed placed{.size = fit.size};
    std::vector<Line> lines;
    bool inWords = false;
    const auto tryAt = [&](float size) {
        const Vec2 room = box.Size() / size;
        std::vector<Line> broken = BreakLines(fit.wrap ? room.x : Math::kInfinity, inWords);
        const Vec2 extent = Extent(broken);
        const bool overflows = !broken.empty() && (extent.x > room.x + kTolerance || extent.y > room.y + kTolerance);
        return std::pair{std::move(broken), overflows};
    };
    const auto shrink = [&] {
        for (placed.size = fit.size;; placed.size *= kShrinkStep) {
            std::tie(lines, placed.overflows) = tryAt(placed.size);
            if (!placed.overflows || placed.size * kShrinkStep <= fit.size * kSmallestShare) break;
        }
    };
    shrink();
    // A word is kept whole while shrinking lets it fit; only then may it break inside, from the full size down again.
    if (placed.overflows && fit.wrap) {
        const Placed whole = placed;
        std::vector<Line> wholeLines = lines;
        inWords = true;
        shrink();
        if (placed.overflows) std::tie(placed, lines) = std::pair{whole, std::move(wholeLines)};
    }
    if (!placed.overflows && lines.size() > 1 && InkedGlyphs(lines.back()) <= kMostLoneGlyphs) {
        for (float size = placed.size * kShrinkStep; size >= fit.size * kSmallestToJoin; size *= kShrinkStep) {
            auto [fewer, overflows] = tryAt(size);
            if (overflows || fewer.size() >= lines.size()) continue;
            lines = std::move(fewer);
            placed.size = size;
            break;
        }
    }
    placed.lineCount = static_cast<int>(lines.size());

    const float height = Extent(lines).y * placed.size;
    float baseline = box.y + (box.height - height) * fit.align.y + height - (kLineHeight / 2 + kBaseline) * placed.size;
    for (const Line& line : lines) {
        float pen = box.x + (box.width - line.width * placed.size) * fit.align.x;
        placed.lines.push_back(
            {pen, baseline - kDescent * placed.size, line.width * placed.size, (kDescent + kAscent) * placed.size});
        for (const Glyph& glyph : std::span(m_glyphs).subspan(line.begin, line.end - line.begin)) {
            if (!glyph.blank)
                placed.glyphs.push_back(
                    {glyph.font, glyph.id, Vec2{pen, baseline} + glyph.offset * placed.size, glyph.color});
            pen += glyph.advance * placed.size;
        }
        baseline -= kLineHeight * placed.size;
    }
    return placed;
}

int TextLayout::InkedGlyphs(const Line& line) const {
    return static_cast<int>(std::ranges::count_if(std::span(m_glyphs).subspan(line.begin, line.end - line.begin),
                                                  [](const Glyph& glyph) { return !glyph.blank; }));
}

bool TextLayout::HasMissingGlyphs() const {
    return std::ranges::any_of(m_glyphs, [](const Glyph& glyph) { return glyph.id == 0 && !glyph.blank; });
}

} // namespace engine
