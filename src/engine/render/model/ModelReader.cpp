/*
 * Builds a Model from a tree of XML elements and the files they refer to. ReadRoot numbers the
 * palette, then ReadFile, ReadChildren and ReadElement call each other down the tree. What an
 * element changes goes into a copy of its Context, so it reaches the descendants but not the
 * siblings. Bones, shapes, parts and patches are appended to one Model and linked by index, so an
 * entry must keep its position. Order counts: an extended file is read before the one that extends
 * it, and On finds only bones read by then.
 */
#include "engine/render/model/ModelReader.h"

#include "engine/content/Codec.h"
#include "engine/content/Resources.h"
#include "engine/render/model/Copies.h"
#include "engine/render/model/Model.h"
#include "engine/render/model/ShapeReader.h"

namespace engine {
namespace {

using Pigment = Model::Pigment;
using ColorScope = std::map<std::string, Pigment, std::less<>>;

/// More files within files than this can only be a circle.
constexpr int kDeepestReuse = 12;
/// Pure added light would turn white on a bright floor.
constexpr float kGlowAdditive = 0.6f;

/// What an element inherits from those around it.
struct Context {
    int bone = 0;
    /// Relative to that bone.
    Affine place;
    const ColorScope* colors = nullptr;
    Pigment pigment;
    bool lit = true;
    bool outlined = true;
    /// Ends the names of the bones within.
    std::string suffix;
    int seed = 0;
    int depth = 0;
    /// Names of bones that are left out, with all that is on them.
    std::vector<std::string_view> without;
};

template <class T>
T Parse(std::string_view text, const Element& element) {
    T value{};
    Loader loader;
    loader.At(element.source, "color");
    ParseValue(value, text, loader);
    return value;
}

// Scales the colour and leaves the slot alone, so factors multiply: if a used model is given
// trunk=fur*0.8 and itself paints with trunk*0.5, the result is the slot of fur at 0.4. Alpha is
// put back, so a factor cannot change it.
Pigment Shaded(Pigment pigment, float shade) {
    pigment.color = (pigment.color * shade).WithAlpha(pigment.color.a);
    return pigment;
}

/// "#rrggbb" or a name, either of which may be followed by a factor: "fur*0.8".
Pigment ReadPigment(std::string_view text, const ColorScope& colors, const Element& element) {
    // The star has to be looked for first, since "#e08030*0.8" also starts with the sign of a
    // plain colour.
    if (const size_t star = text.find('*'); star != text.npos)
        return Shaded(ReadPigment(text.substr(0, star), colors, element), Parse<float>(text.substr(star + 1), element));
    if (text.starts_with('#')) return {Parse<Color>(text, element)};
    const auto found = colors.find(text);
    if (found == colors.end()) element.Fail(fmt::format("the palette has no colour \"{}\"", text));
    return found->second;
}

/// Of the element's colours, the one for its copy or tile of that index.
Pigment PigmentOf(const Element& element, int index, const Context& context) {
    const auto choices = SplitWords(element.Text("color"));
    // Colours repeat in turn: with three of them, index 4 takes the second. The index must not be
    // negative, as the remainder is taken unsigned.
    return choices.empty() ? context.pigment : ReadPigment(choices[index % choices.size()], *context.colors, element);
}

// Returns a reference into the loaded resource. The keys of m_shapes are addresses in such trees,
// so these must stay loaded and unmoved while a model is read.
const Element& ModelFile(const Element& from, std::string_view attribute, int depth) {
    const auto path = from.Require<std::string>(attribute);
    const auto file = Resources::Find(path, ".xml");
    if (!file || file->Xml().name != "Model") from.Fail(fmt::format("there is no Model \"{}\"", path));
    // A file that extends itself is caught through ReadPalette, which runs first, and a circle of
    // Use elements through Context::depth, which ReadFile raises.
    if (depth > kDeepestReuse) from.Fail(fmt::format("\"{}\" is part of itself", path));
    return file->Xml();
}

/// The palette of a file, over those of the files it extends.
std::map<std::string, Color> ReadPalette(const Element& root, int depth) {
    std::map<std::string, Color> palette;
    // The base comes first, so that this file's entries replace those of the same name and the
    // rest stay.
    if (root.Has("extends")) palette = ReadPalette(ModelFile(root, "extends", depth), depth + 1);
    for (const Element& child : root.children) {
        if (child.name != "Palette") continue;
        for (const Attribute& entry : child.attributes) palette[entry.name] = child.Require<Color>(entry.name);
    }
    return palette;
}

class ModelReader {
public:
    explicit ModelReader(Model& model) : m_model(model) {}

    void ReadRoot(const Element& root) {
        ColorScope colors;
        for (const auto& [name, color] : ReadPalette(root, 0)) {
            // The size before the push is the index the colour is about to get, so slot and
            // palette entry agree.
            colors[name] = {.slot = static_cast<int>(m_model.palette.size())};
            m_model.colorNames.push_back(name);
            m_model.palette.push_back(color);
        }
        if (m_model.palette.size() > Model::kPaletteSize)
            root.Fail(fmt::format("a palette holds at most {} colours", Model::kPaletteSize - 1));
        ReadFile(root, {.colors = &colors});
    }

private:
    void ReadFile(const Element& root, Context context) {
        root.AllowOnly({"extends", "without", "scale"});
        ++context.depth;
        // Applied before the extended file is entered, so it scales what comes from there too.
        context.place = context.place * Affine::From({}, {}, root.Get("scale", Vec3::One));
        // The names in without count for the extended file only, so this file's own children can
        // bring a replacement bone of the same name.
        if (root.Has("extends")) ReadFile(ModelFile(root, "extends", context.depth), Without(root, context));
        ReadChildren(root, context);
    }

    static Context Without(const Element& element, Context context) {
        std::ranges::copy(SplitWords(element.Text("without")), std::back_inserter(context.without));
        return context;
    }

    void ReadChildren(const Element& parent, const Context& context) {
        for (const Element& child : parent.children) {
            if (child.name == "Palette") continue;
            // With parent seed 2 and no attribute, the third child gets 2 * 31 + 2 = 64, and its
            // copy of index 1 hands 65 down. Without the attribute the seed depends on the
            // position among the siblings, so inserting an element reseeds those after it.
            const int seed =
                context.seed * 31 % 100003 + child.Get("seed", static_cast<int>(&child - &parent.children[0]));
            for (const Copy& copy : ReadCopies(child, seed)) {
                Context inner = context;
                inner.place = context.place * copy.place;
                inner.pigment = PigmentOf(child, copy.index, context);
                inner.lit = child.Get("lit", context.lit);
                inner.outlined = child.Get("outline", context.outlined);
                inner.suffix += copy.suffix;
                inner.seed = seed + copy.index;
                ReadElement(child, inner);
            }
        }
    }

    void ReadElement(const Element& element, const Context& context) {
        // Bone and On read their children themselves, in a changed context, so they must return
        // before the common ReadChildren below.
        if (element.name == "Bone") return ReadBone(element, context);
        if (element.name == "On") return ReadOn(element, context);
        if (element.name == "Group") {
            CheckModelAttributes(element, {});
        } else if (element.name == "Use") {
            // Children of the Use element are read after this with the outer colours, and an On
            // among them can reach the bones just added.
            ReadUse(element, context);
        } else if (element.name == "Floor") {
            ReadFloor(element, context);
        } else if (element.name == "Shadow") {
            ReadPatch(element, context, Model::Patch::Kind::Shadow, Figure::Blob);
        } else if (element.name == "Glow") {
            ReadPatch(element, context, Model::Patch::Kind::Glow, Figure::Glow);
        } else if (element.name == "Decal") {
            ReadPatch(element, context, Model::Patch::Kind::Decal, Figure::Disc);
        } else {
            ReadPart(element, context);
        }
        ReadChildren(element, context);
    }

    void ReadBone(const Element& element, Context context) {
        CheckModelAttributes(element, {"name", "spin", "active"});
        const auto name = element.Require<std::string>("name");
        // Compared without the suffix, so all copies of a bone are dropped together and their
        // children are never read.
        if (std::ranges::count(context.without, name) > 0) return;

        // A bone only moves and turns. Whatever stretches or mirrors it is passed on to its parts.
        const Vec3 position = context.place.origin;
        const Quat rotation = Quat::LookRotation(context.place.z, context.place.y);
        m_model.bones.push_back({name + context.suffix, context.bone, position, rotation,
                                 element.Get("spin", Vec3::Zero), element.Get("active", true)});
        context.bone = static_cast<int>(m_model.bones.size()) - 1;
        // Takes away the position and turn that the bone now carries, and leaves the stretch. If
        // the place moves by (0, 2, 0) and scales by 2, the bone stands at (0, 2, 0) and its
        // children start from a plain scale by 2.
        context.place = Affine::From({}, rotation.Inverse()) * Affine::From(-position) * context.place;
        // Has to grow in step with the model's bones, since ReadOn looks places up by bone index.
        m_boneSpaces.push_back(context.place);
        ReadChildren(element, context);
    }

    void ReadOn(const Element& element, Context context) {
        element.AllowOnly({"bone"});
        const auto names = SplitWords(element.Text("bone"));
        if (names.empty()) element.Fail("<On> needs the attribute bone");
        for (const std::string_view name : names) {
            // Searches backwards, so the latest of several bones with one name wins. These names
            // include the suffix. Index 0 means that nothing was found.
            context.bone = static_cast<int>(m_model.bones.size()) - 1;
            while (context.bone > 0 && m_model.bones[context.bone].name != name) --context.bone;
            if (context.bone == 0) element.Fail(fmt::format("no bone \"{}\" comes before this", name));
            context.place = m_boneSpaces[context.bone];
            ReadChildren(element, context);
        }
    }

    void ReadUse(const Element& element, const Context& outer) {
        CheckModelAttributes(element, {"model", "colors", "without"});
        const Element& root = ModelFile(element, "model", outer.depth);
        ColorScope colors = *outer.colors;
        const auto own = ReadPalette(root, outer.depth);
        // A colour that the outer scope already has under that name is kept, so the model's own
        // value is a fallback.
        for (const auto& [name, color] : own) colors.try_emplace(name, Pigment{color});
        for (const auto& [name, value] : SplitColorSettings(element.Text("colors"), element.source)) {
            if (!own.contains(std::string(name))) element.Fail(fmt::format("that model has no colour \"{}\"", name));
            // Looked up in the outer scope, not in the map being changed, so "a=b b=a" swaps two
            // outer colours.
            colors.find(name)->second = ReadPigment(value, *outer.colors, element);
        }
        Context context = Without(element, outer);
        context.colors = &colors;
        ReadFile(root, context);
    }

    void ReadFloor(const Element& element, const Context& context) {
        const int plane = AddShape({.kind = Shape::Kind::Plane});
        const auto first = static_cast<int>(m_model.parts.size());
        for (const FloorTile& tile : ReadFloorTiles(element)) {
            const Pigment pigment = Shaded(PigmentOf(element, tile.color, context), tile.shade);
            m_model.parts.push_back({context.bone, plane, context.place * tile.place, pigment, false, false});
        }
        // A floor without gaps is recorded as a range of parts, whose end is exclusive.
        if (element.Get("gap", 0.0f) <= 0) m_model.covers.push_back({first, static_cast<int>(m_model.parts.size())});
    }

    void ReadPatch(const Element& element, const Context& context, Model::Patch::Kind kind, Figure figure) {
        CheckModelAttributes(element, {"size", "figure", "additive", "toFront"});
        const Vec2 size = element.Require<Vec2>("size");
        m_model.patches.push_back({kind, context.bone, context.place * Affine::From({}, {}, {size.x, 0, size.y}),
                                   element.Get("figure", figure), context.pigment,
                                   element.Get("additive", kGlowAdditive), element.Get("toFront", 0.0f)});
    }

    void ReadPart(const Element& element, const Context& context) {
        // Keyed by element, so a file that is used twice shares its shapes too, and ReadShape runs
        // once for each element.
        auto known = m_shapes.find(&element);
        if (known == m_shapes.end()) {
            const std::optional<PlacedShape> placed = ReadShape(element);
            if (!placed) element.Fail(fmt::format("a model has no <{}>; see docs/drawing.md", element.name));
            known = m_shapes.try_emplace(&element, AddShape(placed->shape), placed->place).first;
        }
        const auto& [shape, place] = known->second;
        m_model.parts.push_back(
            {context.bone, shape, context.place * place, context.pigment, context.lit, context.outlined});
    }

    int AddShape(const Shape& shape) {
        m_model.shapes.push_back(shape);
        return static_cast<int>(m_model.shapes.size()) - 1;
    }

    Model& m_model;
    /// For each bone, the place that its children start from.
    std::vector<Affine> m_boneSpaces{1};
    /// The copies of an element share one shape.
    std::unordered_map<const Element*, std::pair<int, Affine>> m_shapes;
};

} // namespace

std::unique_ptr<Model> ReadModel(const Element& root) {
    auto model = std::make_unique<Model>();
    ModelReader(*model).ReadRoot(root);
    return model;
}

// The views point into the text, which must outlive them. Repeated names are all kept, and in
// ReadUse the last one counts.
std::vector<std::pair<std::string_view, std::string_view>> SplitColorSettings(std::string_view text,
                                                                              const SourceLine& source) {
    std::vector<std::pair<std::string_view, std::string_view>> settings;
    for (const std::string_view setting : SplitWords(text)) {
        const size_t equals = setting.find('=');
        if (equals == setting.npos) source.Fail("colors are written as name=#rrggbb");
        settings.emplace_back(setting.substr(0, equals), setting.substr(equals + 1));
    }
    return settings;
}

} // namespace engine
