/*
 * Maps class names to their `TypeInfo` for the whole process, and looks up fields and actions by
 * name within one class. Registration fills the map; lookups hand out pointers to the registered
 * infos, not copies.
 */
#include "engine/core/Reflected.h"

#include "engine/content/Element.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

/// Filled before `main` and constant from then on.
std::map<std::string_view, const TypeInfo*>& Registry() {
    // Built on first use, so registrations that run during static initialization find it ready in
    // whatever order the source files are initialized. The keys are views, so the text of each
    // name must live as long as the map.
    static std::map<std::string_view, const TypeInfo*> registry;
    return registry;
}

/// Searches from the back, so that a class's own member hides its base's.
template <class Member>
const Member* FindNamed(const std::vector<Member>& members, std::string_view name) {
    const auto found =
        std::find_if(members.rbegin(), members.rend(), [name](const Member& member) { return member.name == name; });
    return found == members.rend() ? nullptr : &*found;
}

} // namespace

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    return FindNamed(fields, fieldName);
}

const ActionInfo* TypeInfo::FindAction(std::string_view actionName) const {
    return FindNamed(actions, actionName);
}

const TypeInfo* TypeInfo::Find(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : found->second;
}

std::vector<const TypeInfo*> TypeInfo::All() {
    std::vector<const TypeInfo*> all;
    for (const auto& [name, type] : Registry()) all.push_back(type);
    return all;
}

bool TypeInfo::Register(const TypeInfo& type) {
    // `emplace` leaves an existing entry alone and returns false, which is how a second class of
    // the same name is noticed.
    if (Registry().emplace(type.name, &type).second) return true;
    Log::Print("Two classes are registered as {}. Content finds them by name, so rename one.", type.name);
    std::abort();
}

const TypeInfo& Reflected::StaticType() {
    static const TypeInfo type{.name = "Reflected"};
    return type;
}

// Refusing by default makes a misspelt element fail the load instead of being passed over.
void Reflected::OnLoadChild(const Element& child, Loader&) {
    child.Fail(fmt::format("<{}> is not a field of {}", child.name, Type().name));
}

} // namespace engine
