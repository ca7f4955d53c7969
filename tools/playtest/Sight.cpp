/*
 * Finds objects by the names that scripts use, gives names back for objects, and judges whether an
 * object is shown, in view or tappable. Find sorts a name into a path, a class, a class with a
 * field, a chain of fields or an object's own name; searches by class prefer an object that is
 * shown. Names goes the other way, so that its results can be given to Find again. The lists of
 * labels, tiles and pictures share one walk over the canvases.
 */
#include "playtest/Sight.h"

#include "engine/core/Scenes.h"
#include "engine/render/Screen.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/layout/ScrollView.h"
#include "engine/ui/widgets/Control.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Label.h"
#include "playtest/Arguments.h"

namespace playtest::Sight {

using namespace engine;

namespace {

/// "name" or "name[2]".
struct Indexed {
    // For "items[12]" the name is "items", and the index is the 9 - 5 - 2 = 2 characters after the
    // bracket, "12". Without a bracket the index stays 0; one that is no number becomes -1, which
    // matches nothing.
    explicit Indexed(std::string_view text) : name(text.substr(0, text.find('['))) {
        if (name.size() < text.size())
            index = ParseInt(text.substr(name.size() + 1, text.size() - name.size() - 2)).value_or(-1);
    }

    std::string_view name;
    int index = 0;
};

// Fields may refer to a component or to an object itself; both lead to the object.
Ref<Object> ObjectOf(Entity* entity) {
    const Component* component = Cast<Component>(entity);
    return component ? &component->Owner() : Cast<Object>(entity);
}

/// The siblings that share a name are told apart by an index.
Ref<Object> Pick(const std::vector<Ref<Object>>& objects, Indexed wanted) {
    for (const Ref<Object>& object : objects) {
        // The index counts down only on a matching name, since && stops before it otherwise. For
        // "row[1]", the first "row" lowers it to 0 and the second is returned.
        if (object->Name() == wanted.name && wanted.index-- == 0) return object;
    }
    return {};
}

std::string PathOf(Object& object) {
    const auto siblings = object.Parent() ? object.Parent()->Children() : Scenes::TopObjects();
    // Counts the earlier siblings of the same name: the first "row" stays "row", the second
    // becomes "row[1]", which is how Pick reads them back.
    const auto index = std::count_if(siblings.begin(), std::ranges::find(siblings, Ref(&object)),
                                     [&](Ref<Object> other) { return other->Name() == object.Name(); });
    return (object.Parent() ? PathOf(*object.Parent()) : "") + "/" + object.Name() +
           (index > 0 ? fmt::format("[{}]", index) : "");
}

Ref<Object> FindByPath(std::string_view path) {
    Ref<Object> found;
    for (const std::string_view step : Split(path.substr(1), '/')) {
        found = Pick(found ? found->Children() : Scenes::TopObjects(), Indexed(step));
        // An empty `found` stands for the top of the scene, so going on after a miss would search
        // the rest of the path from there.
        if (!found) break;
    }
    return found;
}

/// Of those that `choose` gives for each component of the type: the first that is shown, else the first.
template <class Chooser>
Ref<Object> FindByType(const TypeInfo& type, Chooser choose) {
    Ref<Object> first;
    for (Component* component : AllComponents(Search::All)) {
        const Ref<Object> object = component->Type().IsA(type) ? choose(*component) : nullptr;
        // IsShown is false for null, so components for which `choose` gives nothing are passed
        // over, and `first` keeps waiting for a real object.
        if (IsShown(object)) return object;
        if (!first) first = object;
    }
    return first;
}

// An index beyond the targets gives null rather than a failure: the field exists, but holds
// nothing there now.
Ref<Object> TargetOf(const FieldInfo& field, Component& component, int index) {
    const std::vector<Entity*> targets = field.targets(component);
    return index >= 0 && index < std::ssize(targets) ? ObjectOf(targets[index]) : nullptr;
}

Ref<Object> FindByField(const TypeInfo& type, Indexed wanted) {
    const FieldInfo* field = type.FindField(wanted.name);
    if (!field || !field->targets)
        Fail(fmt::format("{} has no field {} that refers to an object", type.name, wanted.name));
    return FindByType(type, [&](Component& component) { return TargetOf(*field, component, wanted.index); });
}

/// Follows a field of any of the object's components.
Ref<Object> FieldOf(const Object& object, Indexed wanted) {
    for (const auto& component : object.Components()) {
        const FieldInfo* field = component->Type().FindField(wanted.name);
        if (field && field->targets) return TargetOf(*field, *component, wanted.index);
    }
    Fail(fmt::format("{} has no field {} that refers to an object", object.Name(), wanted.name));
}

} // namespace

Ref<Object> Find(const std::string& name) {
    if (name.starts_with('/')) return FindByPath(name);
    // With one dot or none, the first and the last are the same, and the chained case is skipped.
    const size_t dot = name.find('.');
    // Fields can be chained: "PanelLobbyShop_Gold.items[1].btnBuy".
    if (const size_t last = name.rfind('.'); last != dot) {
        // "PanelLobbyShop_Gold.items[1].btnBuy" first finds "PanelLobbyShop_Gold.items[1]" by this
        // same function, then follows btnBuy on the components of that object.
        const Ref<Object> owner = Find(name.substr(0, last));
        return owner ? FieldOf(*owner, Indexed(std::string_view(name).substr(last + 1))) : nullptr;
    }
    const TypeInfo* type = TypeInfo::Find(name.substr(0, dot));
    if (type && dot != name.npos) return FindByField(*type, Indexed(std::string_view(name).substr(dot + 1)));
    if (type) return FindByType(*type, [](Component& component) { return Ref(&component.Owner()); });

    // For convenience, an object's own name will do.
    const Ref<Object> named = FindByType(Component::StaticType(), [&](Component& component) {
        return Ref(component.Name() == name ? &component.Owner() : nullptr);
    });
    if (!named) Fail(fmt::format("there is no class or object named {}", name));
    return named;
}

Names::Names() {
    // Ordered by name, and emplace keeps an object's first entry, so an object that several fields
    // refer to gets the name that sorts first. That makes the choice the same on every run.
    std::map<std::string, std::vector<const Object*>> claims;
    for (Component* component : AllComponents()) {
        for (const FieldInfo& field : component->Type().fields) {
            const std::vector<Entity*> targets = field.targets ? field.targets(*component) : std::vector<Entity*>();
            for (size_t i = 0; i < targets.size(); ++i) {
                // A lone target gets no index, which Indexed reads as 0.
                const std::string name = fmt::format("{}.{}{}", component->Type().name, field.name,
                                                     targets.size() > 1 ? fmt::format("[{}]", i) : "");
                if (const Ref<Object> object = ObjectOf(targets[i]); IsShown(object))
                    claims[name].push_back(object.Get());
            }
        }
    }
    // The rows of a list all claim the same name, which can only mean the first.
    for (const auto& [name, objects] : claims) m_byField.emplace(objects.front(), name);
}

// Rows after the first that share a field's name have no entry of their own, and fall back to
// their path.
std::string Names::Of(Object& object) const {
    const auto found = m_byField.find(&object);
    return found != m_byField.end() ? found->second : PathOf(object);
}

// Null counts as not shown, which lets callers pass on the result of a search untested.
bool IsShown(Ref<Object> object) {
    if (!object || !object->ActiveInHierarchy() || object->Scale().x == 0 || object->Scale().y == 0) return false;
    for (; object; object = object->Parent()) {
        if (AnyWidget(*object, [](const Widget& widget) { return widget.TreeTint().a <= 0; })) return false;
    }
    return true;
}

Rect& RectOf(Object& object) {
    const Ref<Rect> rect = object.GetComponentInParent<Rect>();
    if (!rect) Fail(fmt::format("{} is no part of the interface", object.Path()));
    return *rect;
}

Area VisiblePart(Object& object) {
    Area visible = Screen::Bounds();
    // Starts at the parent, so that an object which clips its children is not cut by its own
    // rectangle.
    for (Ref<Object> above = object.Parent(); above; above = above->Parent()) {
        if (AnyWidget(*above, &Widget::Clips)) visible = visible.Intersect(RectOf(*above).ScreenArea());
    }
    return visible;
}

bool IsInView(Object& object) {
    return !RectOf(object).ScreenArea().Intersect(VisiblePart(object)).IsEmpty();
}

Area InDesignUnits(Area screen) {
    const float units = Screen::kDesignWidth / Screen::Size().x;
    // Screen heights count upwards, layout heights downwards from the top. With `units` at 0.5 and
    // a screen 2560 high, an area from 2360 to 2460 gets y = (2560 - 2460) * 0.5 = 50.
    return {screen.x * units, (Screen::Size().y - screen.Max().y) * units, screen.width * units, screen.height * units};
}

// The tests run from the broadest cause to the narrowest, and the first that applies is reported.
std::string WhyNotTappable(Object& object) {
    if (!IsShown(&object)) return "it is hidden";
    if (!object.GetComponentInParent<Canvas>()) return "it is no part of the interface";
    const Vec2 middle = RectOf(object).ScreenArea().Center();
    // A middle that lies off the screen hits nothing, and so ends as "nothing there takes a tap".
    const Ref<Object> hit = Screen::Bounds().Contains(middle) ? Pointer::Hit(middle) : nullptr;
    const Ref<Object> target = hit ? Pointer::PressTarget(middle) : nullptr;
    // A label is tapped through the button that it lies on; a list around it does not count.
    const bool onTarget = target && object.IsUnder(*target) && !target->GetComponent<ScrollView>();
    // Hitting something inside the object, such as an icon on a button, does not count as covering
    // it.
    if (hit && !hit->IsUnder(object) && !onTarget) return "it is covered by " + hit->Path();
    if (!target || (!onTarget && !target->IsUnder(object))) return "nothing there takes a tap";
    // The control asked is the one that would take the press, so a label on a disabled button is
    // reported as disabled too.
    const auto control = target->GetComponent<Control>();
    return control && !control->Interactable() ? "it is disabled" : "";
}

namespace {

/// The shown objects of every canvas that `listed` takes, in the order they are painted.
template <class Listed>
std::vector<Ref<Object>> Shown(Listed listed) {
    std::vector<Ref<Object>> all;
    for (const CanvasSpace space : {CanvasSpace::Backdrop, CanvasSpace::World, CanvasSpace::Screen}) {
        for (Canvas* canvas : Canvas::All(space)) {
            for (const Ref<Rect>& rect : canvas->Owner().GetComponentsInChildren<Rect>()) {
                Object& object = rect->Owner();
                // A canvas inside another is also met among the outer one's children. Taking only
                // objects whose nearest canvas is this one lists each of them once, in its own
                // canvas's turn.
                if (listed(object) && object.GetComponentInParent<Canvas>() == canvas && IsShown(&object))
                    all.emplace_back(&object);
            }
        }
    }
    return all;
}

} // namespace

std::vector<Ref<Object>> LabelsAndControls() {
    return Shown([](Object& object) {
        return AnyWidget(object, [](Widget& widget) {
            return widget.TakesPress() || Cast<Label>(&widget) || Cast<Control>(&widget);
        });
    });
}

// Without an Image the area is empty, which is how Pictures leaves such objects out.
Area PictureOf(Object& object) {
    const Ref<Image> image = object.GetComponent<Image>();
    return image ? image->PictureIn(RectOf(object).ScreenArea()) : Area();
}

std::vector<Ref<Object>> Tiles() {
    return Shown([](Object& object) { return Image::IsTile(object); });
}

std::vector<Ref<Object>> Pictures() {
    return Shown([](Object& object) { return !PictureOf(object).IsEmpty(); });
}

} // namespace playtest::Sight
