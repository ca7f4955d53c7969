/*
 * Writes an SVG out again as one text, with the files it uses pasted in as groups. Write and
 * WriteUse call each other down the tree, and the context carries what a nested picture inherits.
 * WriteUse takes its context by value, so its changes reach the picture it pastes but not the
 * siblings after it.
 */
#include "engine/render/paint/Svg.h"

#include "engine/content/Codec.h"
#include "engine/content/Resources.h"

namespace engine {
namespace {

/// More files within files than this can only be a circle.
constexpr int kDeepestUse = 8;

struct Context {
    std::filesystem::path folder;
    std::string color;
    float strokeFactor = 1;
    int depth = 0;
};

void WriteUse(const Element& use, Context context, std::string& out);

void Write(const Element& element, std::string_view tag, const Context& context, std::string& out) {
    out += fmt::format("<{}", tag);
    for (const Attribute& attribute : element.attributes) {
        std::string value = attribute.value == "currentColor" ? context.color : attribute.value;
        if (attribute.name == "stroke-width")
            value = fmt::format("{}", element.Require<float>(attribute.name) * context.strokeFactor);
        out += fmt::format(" {}=\"{}\"", attribute.name, value);
    }
    out += ">" + element.text;
    for (const Element& child : element.children) {
        child.name == "use" ? WriteUse(child, context, out) : Write(child, child.name, context, out);
    }
    out += fmt::format("</{}>", tag);
}

void WriteUse(const Element& use, Context context, std::string& out) {
    use.AllowOnly({"href", "x", "y", "width", "color", "transform"});
    // The path is taken from the folder of the file that holds the tag: in A/B, "../C/D.svg"
    // becomes A/C/D. The extension goes because the search is given it separately.
    const auto path = (context.folder / use.Require<std::string>("href")).lexically_normal().replace_extension();
    const auto file = Resources::Find(path.string(), ".svg");
    if (!file) use.Fail(fmt::format("there is no picture \"{}\"", path.string()));
    // Checked before the file is parsed, so a circle ends in an error and not in endless
    // recursion.
    if (++context.depth > kDeepestUse) use.Fail("this picture is part of itself");

    const Element svg = Element::Parse(file->Read(), file->path);
    const float width = ViewBoxSize(svg).x, scale = use.Get("width", width) / width;
    if (scale <= 0) use.Fail("width must be above 0");
    context.folder = path.parent_path();
    // The group multiplies strokes by the scale, so dividing by its root leaves the root: at scale
    // 4 a stroke comes out twice as thick. Nested uses multiply up.
    context.strokeFactor /= std::sqrt(scale);
    // "currentColor" keeps the colour of the picture around it, another value replaces it, and
    // with none the used file's own applies.
    if (use.Text("color") != "currentColor") context.color = use.Has("color") ? use.Text("color") : svg.Text("color");
    out += fmt::format("<g transform=\"{} translate({} {}) scale({})\">", use.Text("transform"), use.Get("x", 0.0f),
                       use.Get("y", 0.0f), scale);
    Write(svg, "g", context, out);
    out += "</g>";
}

} // namespace

Vec2 ViewBoxSize(const Element& svg) {
    const auto box = svg.Get("viewBox", std::vector<float>());
    if (svg.name != "svg" || box.size() != 4 || box[2] <= 0 || box[3] <= 0)
        svg.Fail("a picture begins <svg viewBox=\"0 0 width height\">");
    return {box[2], box[3]};
}

std::string FlattenSvg(const ResourceFile& file) {
    const std::string name = file.path + ".svg";
    const Element svg = Element::Parse(file.Read(), name);
    // Called for its check alone, so that a bad root fails before anything is written.
    ViewBoxSize(svg);
    std::string text;
    Write(svg, "svg", {std::filesystem::path(file.path).parent_path(), std::string(svg.Text("color"))}, text);
    return text;
}

} // namespace engine
