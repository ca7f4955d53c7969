/*
 * Loads the theme, a file of named styles, and finds them for code through `Style::Named` and for
 * content through the codec. Styles are read from top to bottom, and each may copy or point to
 * those above it. Those pointers, like the ones handed out, lead into the theme's own map and hold
 * only as long as the theme does. The codec for `Insets` also stands here.
 */
#include "engine/ui/Style.h"

#include "engine/content/Resources.h"
#include "engine/ui/UiCodecs.h"

namespace engine {
namespace {

constexpr std::string_view kThemePath = "UI/Theme";

class Theme {
    ASSET(Theme);

    const Style* Find(std::string_view name) const {
        const auto found = m_styles.find(name);
        return found == m_styles.end() ? nullptr : &found->second;
    }

private:
    // Gives the fallback if the attribute is absent. Only styles already in the map are found,
    // which rules out circles.
    const Style* Earlier(const Element& element, std::string_view attribute, const Style* fallback) const {
        if (!element.Has(attribute)) return fallback;
        const Style* style = Find(element.Text(attribute));
        if (!style) element.Fail(fmt::format("the style \"{}\" must stand above this one", element.Text(attribute)));
        return style;
    }
    Style Read(const Element& element) const;

    // A map leaves its entries in place as it grows. A container that moves them would break the
    // pointers between styles. `std::less<>` allows a lookup by `string_view` without building a
    // string.
    std::map<std::string, Style, std::less<>> m_styles;
};

REGISTER_ASSET(Theme, "Theme");

std::unique_ptr<Theme> Theme::Load(const ResourceFile& file) {
    auto theme = std::make_unique<Theme>();
    for (const Element& element : file.Xml().children) {
        // `Read` finishes before the style is inserted, so a style cannot refer to itself. A
        // repeated name is an error and does not replace the first.
        if (!theme->m_styles.emplace(element.Require<std::string>("name"), theme->Read(element)).second)
            element.Fail("that name is taken");
    }
    return theme;
}

Style Theme::Read(const Element& element) const {
    // A new attribute must be listed here as well as read below.
    element.AllowOnly({"name",     "base",      "colors",      "radius",   "squareBottom", "glow",    "outline",
                       "ink",      "lip",       "frame",       "gloss",    "size",         "padding", "blocks",
                       "fontSize", "textColor", "textOutline", "disabled", "off",          "fill",    "handle"});
    const Style plain;
    // A copy, so changes here leave the base as it was, and `plain` is not pointed to after the
    // return.
    Style style = *Earlier(element, "base", &plain);
    // The present value serves as the default, so an absent attribute keeps what came from the
    // base.
    const auto read = [&](std::string_view name, auto& value) { value = element.Get(name, value); };

    Box& box = style.box;
    if (const auto colors = element.Get("colors", std::vector<Color>()); !colors.empty()) {
        box.top = colors[0];
        // The comparison gives index 0 or 1. One colour serves for all three, with two the second
        // is both bottom and dark, and with three each has its own.
        box.bottom = colors[colors.size() > 1];
        box.dark = colors.back();
    }
    read("radius", box.radius);
    read("squareBottom", box.squareBottom);
    read("glow", box.glow);
    read("outline", box.outline);
    read("ink", box.ink);
    read("lip", box.lip);
    read("frame", box.frame);
    read("gloss", box.gloss);
    read("size", style.size);
    read("padding", style.padding);
    read("blocks", style.blocks);
    read("fontSize", style.fontSize);
    read("textColor", style.textColor);
    read("textOutline", style.textOutline);
    // Without the attribute the base's pointer stays, so a style shares its base's disabled look
    // unless it names another.
    style.disabled = Earlier(element, "disabled", style.disabled);
    style.off = Earlier(element, "off", style.off);
    style.fill = Earlier(element, "fill", style.fill);
    style.handle = Earlier(element, "handle", style.handle);
    return style;
}

std::string NoSuchStyle(std::string_view name) {
    return fmt::format("there is no style \"{}\" in {}.xml", name, kThemePath);
}

} // namespace

const Style& Style::Named(std::string_view name) {
    const Style* style = Asset<Theme>(std::string(kThemePath))->Find(name);
    if (!style) throw Fault(NoSuchStyle(name));
    return *style;
}

// The same lookup as `Style::Named`, but a missing name is reported through the loader of the
// content being read.
void Codec<const Style*>::Parse(const Style*& value, std::string_view name, Loader& loader) {
    value = Asset<Theme>(std::string(kThemePath))->Find(name);
    if (!value) loader.Fail(NoSuchStyle(name));
}

void Codec<Insets>::Parse(Insets& value, std::string_view text, Loader& loader) {
    std::vector<float> sides;
    ParseValue(sides, text, loader);
    const size_t count = sides.size();
    if (count != 1 && count != 2 && count != 4) loader.Fail("write one, two or four numbers: left top right bottom");
    // The remainder repeats the list: "5" gives 5 on all sides, and "8 4" gives left 8, top 4,
    // right 8, bottom 4.
    value = {sides[0], sides[1 % count], sides[2 % count], sides[3 % count]};
}

} // namespace engine
