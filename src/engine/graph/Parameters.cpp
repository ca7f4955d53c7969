/*
 * Reads typed, named values from elements and stores them for graphs and code to share. Both
 * stores are deques because appending leaves references to their elements valid, and bound nodes,
 * curve values and late callbacks hold on to such references.
 */
#include "engine/graph/Parameters.h"

#include "engine/content/Register.h"
#include "engine/graph/Calculator.h"

namespace engine {

REGISTER(Parameters);

void Parameter::Set(Variant value) {
    // Variants compare by type as well, so going from the int 1 to the float 1 is a change. Curves
    // compare by address.
    if (m_value == value) return;
    m_value = std::move(value);
    changed.Fire();
}

void Parameter::Refresh() const {
    m_source->Refresh();
}

Parameter* Parameters::Find(std::string_view name) {
    const auto found = std::ranges::find(m_parameters, name, &Parameter::Name);
    return found == m_parameters.end() ? nullptr : &*found;
}

Parameter& Parameters::FindOrAdd(std::string_view name) {
    Parameter* found = Find(name);
    return found ? *found : m_parameters.emplace_back(std::string(name));
}

bool Parameters::Declare(const Element& element, Loader& loader, bool overrides) {
    const std::string& kind = element.name;
    Parameter::Variant value;
    if (kind == "Bool") {
        value = element.Get("value", false);
    } else if (kind == "Int") {
        value = element.Get("value", 0);
    } else if (kind == "Float") {
        value = element.Get("value", 0.0f);
    } else if (kind == "String") {
        value = std::string(element.Text("value"));
    } else if (kind == "Vector") {
        value = element.Get("value", Vec3());
    } else if (kind == "Curve") {
        // The variant holds only a pointer; `m_curves` owns the curve.
        value = &m_curves.emplace_back(element.Get("value", Curve()));
    } else if (kind == "Reference") {
        value = Ref<Object>();
    } else {
        return false;
    }
    element.AllowOnly({"name", "value"});
    const std::string name = element.Require<std::string>("name");
    // Still returns true, since the element was a declaration and has been dealt with.
    if (Find(name) && !overrides) return true;

    Parameter& parameter = FindOrAdd(name);
    parameter.Set(std::move(value));
    if (kind == "Reference" && element.Has("value")) {
        loader.At(element.source);
        // The object is looked up later in loading; until then the parameter holds an empty
        // reference.
        loader.Later([&](Loader& late) {
            parameter.Set(Ref(static_cast<Object*>(&late.Resolve(element.Text("value"), Object::StaticType()))));
        });
    }
    return true;
}

void Parameters::OnLoadChild(const Element& child, Loader& loader) {
    if (!Declare(child, loader, true))
        child.Fail("a parameter is a Bool, Int, Float, String, Vector, Curve or Reference");
}

} // namespace engine
