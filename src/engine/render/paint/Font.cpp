/*
 * Finds installed font files through fontconfig, shapes text with HarfBuzz and turns glyphs into
 * pixels with FreeType. Fonts::For picks a font for a character from one shared Library, which
 * opens a family when it is first asked for and then keeps it. Shape gives glyph ids with
 * distances in ems, and Region takes such an id to the atlas, which calls Rasterise only for a
 * picture it does not have yet. The language set through SetLanguage steers both the choice of the
 * East Asian family and the shaping.
 */
#include "engine/render/paint/Font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_STROKER_H

#include "engine/core/Engine.h"
#include "engine/core/State.h"

namespace engine {
namespace {

/// FreeType counts in 64ths of a pixel.
constexpr float kSubpixels = 64;

struct Typeface {
    std::string family;
    const char* style;
    const char* package;
};

const Typeface kMain{"Lato", "Black", "fonts-lato"};
const Typeface kThai{"Loma", "Bold", "fonts-tlwg-loma-otf"};

// The match is exact, and a language without a case of its own, "en" included, gets the SC family.
Typeface EastAsian(std::string_view language) {
    const char* region = language == "ko" ? "KR" : language == "ja" ? "JP" : language == "zh_TW" ? "TC" : "SC";
    return {fmt::format("Noto Sans CJK {}", region), "Bold", "fonts-noto-cjk"};
}

class Library {
public:
    const Font& Get(const Typeface& typeface) {
        // The family alone is the key, so two typefaces of one family would share a font. If Open
        // throws, the entry stays null and the next call tries again.
        std::unique_ptr<Font>& font = m_fonts[typeface.family];
        if (!font) font = Open(typeface);
        return *font;
    }

    std::string language = "en";

private:
    template <class T, void (*Destroy)(T*)>
    using Owned = std::unique_ptr<T, decltype([](T* owned) { Destroy(owned); })>;

    /// Lists instead of matching, since a match would quietly give some other font.
    std::unique_ptr<Font> Open(const Typeface& typeface) const {
        const Owned<FcPattern, FcPatternDestroy> wanted(FcPatternBuild(nullptr, FC_FAMILY, FcTypeString,
                                                                       typeface.family.c_str(), FC_STYLE, FcTypeString,
                                                                       typeface.style, nullptr));
        const Owned<FcObjectSet, FcObjectSetDestroy> facts(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr));
        const Owned<FcFontSet, FcFontSetDestroy> found(FcFontList(m_config.get(), wanted.get(), facts.get()));
        FcChar8* file = nullptr;
        int index = 0;
        if (!found || found->nfont == 0 || FcPatternGetString(found->fonts[0], FC_FILE, 0, &file) != FcResultMatch) {
            throw StartupError(fmt::format("The font {} {} is missing. Install the package {}.", typeface.family,
                                           typeface.style, typeface.package));
        }
        FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &index);
        // The path belongs to `found`, and the constructor's std::string parameter copies it
        // before that goes. The index tells which face to take from a file that holds several.
        return std::make_unique<Font>(reinterpret_cast<const char*>(file), index);
    }

    Owned<FcConfig, FcConfigDestroy> m_config{FcInitLoadConfigAndFonts()};
    std::map<std::string, std::unique_ptr<Font>> m_fonts;
};

} // namespace

struct Font::Libraries {
    // Also runs when Font's constructor throws, with the handles not yet made still null. The
    // stroker goes before the library it came from; the face needs no call, since FT_Done_FreeType
    // frees it.
    ~Libraries() {
        hb_buffer_destroy(buffer);
        hb_font_destroy(shaper);
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(freeType);
    }

    FT_Library freeType = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    hb_font_t* shaper = nullptr;
    hb_buffer_t* buffer = hb_buffer_create();
};

Font::Font(const std::string& file, int index) : m_libraries(std::make_unique<Libraries>()) {
    Libraries& use = *m_libraries;
    // FreeType returns 0 for success. Each step needs the one before it, so the chain stops at the
    // first failure.
    if (FT_Init_FreeType(&use.freeType) || FT_New_Face(use.freeType, file.c_str(), index, &use.face) ||
        FT_Stroker_New(use.freeType, &use.stroker)) {
        throw StartupError(fmt::format("The font {} cannot be read.", file));
    }
    hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
    hb_face_t* face = hb_face_create(blob, index);
    // The font holds a reference to the face and the face one to the blob, so the two calls below
    // drop only the local ones. The scale stays at HarfBuzz's default, the units per em, and Shape
    // counts on that.
    use.shaper = hb_font_create(face);
    hb_face_destroy(face);
    hb_blob_destroy(blob);
}

// Defined here because Libraries is an incomplete type in the header.
Font::~Font() = default;

bool Font::Has(char32_t character) const {
    // Glyph 0 is what a font shows for a character it lacks.
    return FT_Get_Char_Index(m_libraries->face, character) != 0;
}

std::vector<Font::ShapedGlyph> Font::Shape(std::u32string_view text, size_t begin, size_t end) const {
    hb_buffer_t* buffer = m_libraries->buffer;
    hb_buffer_clear_contents(buffer);
    // Gets the whole text and a range within it, so that letters beyond the range still count as
    // context and clusters are indices into `text`, not into the range.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), static_cast<int>(text.size()),
                        static_cast<unsigned>(begin), static_cast<int>(end - begin));
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer, hb_language_from_string(Fonts::Language().c_str(), -1));
    // Fills in only what is still unset, here the script. Without the language above it would take
    // the one of the process's locale.
    hb_buffer_guess_segment_properties(buffer);
    // Lato joins "ti" and "ft", which reads oddly under an outline.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(m_libraries->shaper, buffer, &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    // Font units to ems: at 1000 units per em, an advance of 580 becomes 0.58.
    const auto ems = [this](hb_position_t units) {
        return static_cast<float>(units) / m_libraries->face->units_per_EM;
    };
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        glyphs.push_back({infos[i].codepoint,
                          infos[i].cluster,
                          ems(places[i].x_advance),
                          {ems(places[i].x_offset), ems(places[i].y_offset)}});
    }
    return glyphs;
}

const Atlas::Region& Font::Region(uint32_t glyph, int pixels, float spread) const {
    constexpr int kSpreadSteps = 4;
    // Rounds the spread to quarter pixels, so that nearly equal outlines share a picture: 0.1 em
    // at 33 pixels is 3.3 pixels, which makes 13 steps or 3.25 pixels. Below an eighth of a pixel
    // it becomes 0, the plain glyph.
    const int steps = Math::RoundToInt(spread * static_cast<float>(pixels * kSpreadSteps));
    return State<Atlas>().Find({this, {static_cast<int>(glyph), pixels, steps}}, [&] {
        return Rasterise(glyph, static_cast<float>(pixels), static_cast<float>(steps) / kSpreadSteps);
    });
}

Atlas::Rendering Font::Rasterise(uint32_t glyph, float pixels, float spread) const {
    FT_Face face = m_libraries->face;
    FT_Glyph shape = nullptr;
    // With both resolutions 0 FreeType assumes 72 dots per inch, where a point is a pixel. The
    // size is set on each call because the face is shared by all sizes.
    FT_Set_Char_Size(face, 0, Math::RoundToInt(pixels * kSubpixels), 0, 0);
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) || FT_Get_Glyph(face->glyph, &shape))
        return {};
    if (spread > 0) {
        // The stroke reaches `spread` to either side of the outline and takes the place of the
        // filled shape. It needs an outline to work on, hence FT_LOAD_NO_BITMAP above.
        FT_Stroker_Set(m_libraries->stroker, Math::RoundToInt(spread * kSubpixels), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_Stroke(&shape, m_libraries->stroker, true);
    }

    Atlas::Rendering rendering;
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(shape);
        Bitmap& bitmap = rendering.bitmap =
            Bitmap(static_cast<int>(drawn->bitmap.width), static_cast<int>(drawn->bitmap.rows));
        // Coverage goes into all four channels alike, which is white with premultiplied alpha. A
        // source row is `pitch` bytes long, which may be more than its width.
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x)
                std::fill_n(bitmap.At(x, y), Bitmap::kChannels, drawn->bitmap.buffer[y * drawn->bitmap.pitch + x]);
        }
        // `top` counts up from the baseline to the top row: with a top of 20 and 26 rows, the
        // bottom left corner lies at -6, below the baseline.
        rendering.offset = {static_cast<float>(drawn->left), static_cast<float>(drawn->top - bitmap.height)};
    }
    // Frees the bitmap glyph, or the outline if the conversion failed and left it in place.
    FT_Done_Glyph(shape);
    return rendering;
}

void Fonts::Verify() {
    for (const Typeface& typeface : {kMain, kThai, EastAsian(Language())}) State<Library>().Get(typeface);
}

void Fonts::SetLanguage(std::string language) {
    State<Library>().language = std::move(language);
}

const std::string& Fonts::Language() {
    return State<Library>().language;
}

// Tries the main font, then the Thai one, then the East Asian one for the current language, and
// loads a later one only if those before it lack the character. So this too can throw a
// StartupError.
const Font& Fonts::For(char32_t character) {
    Library& library = State<Library>();
    const Font& main = library.Get(kMain);
    if (main.Has(character)) return main;
    for (const Typeface& typeface : {kThai, EastAsian(library.language)}) {
        if (const Font& font = library.Get(typeface); font.Has(character)) return font;
    }
    return main;
}

} // namespace engine
