/*
 * Builds the TypeInfo through which content creates a class, sets its fields and calls its
 * methods. REGISTER defines StaticType, whose static local is made on the first call: Describe
 * starts from a copy of the base's description, and AddMember then appends each listed member as a
 * field or an action. The static bool makes that call at program start, so a class is known by
 * name without anyone using it first.
 */
#pragma once

#include "engine/content/Codec.h"
#include "engine/content/Template.h"
#include "engine/core/Component.h"

/// In the source file of a reflected class: makes it known by name, with the fields that content may set and the
/// methods (of one parameter at most, and not overloaded) that it may call. Those of its base come with it.
///
///     REGISTER(UIPopupBattleExit, btnY, btnN, txtLocTitle, EventGiveUp);
#define REGISTER(Class, ...)                                                                                           \
    const ::engine::TypeInfo& Class::StaticType() {                                                                    \
        static const ::engine::TypeInfo type = []<class C>(std::type_identity<C>) {                                    \
            ::engine::TypeInfo described = ::engine::detail::Describe<C>(#Class);                                      \
            if constexpr (std::is_base_of_v<::engine::Component, C>) {                                                 \
                described.frameHooks = ::engine::detail::FrameHooks(&C::OnPhysicsStep, &C::OnFrame, &C::OnAfterFrame); \
            }                                                                                                          \
            ENGINE_FOR_EACH(ENGINE_ADD_MEMBER, __VA_ARGS__)                                                            \
            return described;                                                                                          \
        }(std::type_identity<Class>());                                                                                \
        return type;                                                                                                   \
    }                                                                                                                  \
    [[maybe_unused]] static const bool ENGINE_JOIN(kRegistered, __LINE__) =                                            \
        ::engine::TypeInfo::Register(Class::StaticType())

// Expands inside the lambda in StaticType, whose C and `described` it uses. As that lambda sits in
// a member function of the class, private members can be listed.
#define ENGINE_ADD_MEMBER(member) ::engine::detail::AddMember<C, &C::member>(described, #member);

namespace engine {

template <class T>
struct Codec<Template<T>> {
    // An empty path is accepted and means no template. Any other is checked at once, so a wrong
    // one fails at the line that names it and not at first use.
    static void Parse(Template<T>& value, std::string_view path, Loader& loader) {
        value = Template<T>(std::string(path));
        if (value) detail::CheckTemplate(path, T::StaticType(), loader);
    }
};

namespace detail {

template <class C>
TypeInfo Describe(std::string_view name) {
    // Calling the base's StaticType builds it if need be, so the order in which source files are
    // initialised doesn't matter. Its fields are copied first, and so Loader::Fill sets them
    // before the class's own.
    const TypeInfo& base = C::Super::StaticType();
    TypeInfo type{.name = name, .base = &base, .fields = base.fields, .actions = base.actions};
    // Without a create function the class can still serve as a base, but Loader::Create refuses an
    // element that names it.
    if constexpr (!std::is_abstract_v<C> && std::is_default_constructible_v<C>)
        type.create = []() -> Reflected* { return new C(); };
    if constexpr (std::is_base_of_v<Component, C>) {
        type.makesObject = C::kMakesObject;
        if constexpr (!std::is_void_v<typename C::Requires>) {
            // Requires is inherited, so the required class may itself derive from the one that
            // asks for it; this check keeps it from requiring itself. The address of StaticType is
            // stored, not its result, so the required type isn't built here.
            if constexpr (!std::is_base_of_v<typename C::Requires, C>) type.required = &C::Requires::StaticType;
        }
    }
    return type;
}

/// A hook that no class has overridden is still a member of `Component`, which its type tells.
template <class PhysicsStep, class Frame, class AfterFrame>
unsigned FrameHooks(void (PhysicsStep::*)(), void (Frame::*)(), void (AfterFrame::*)()) {
    // Each hook sets the bit of its enum value. A class that overrides only OnFrame gives 0 | 1 <<
    // 1 | 0, which is 2; one with OnPhysicsStep and OnAfterFrame gives 1 | 4, which is 5. An
    // override in a class between Component and this one counts too.
    return !std::is_same_v<PhysicsStep, Component> << Component::kPhysicsStep |
           !std::is_same_v<Frame, Component> << Component::kFrame |
           !std::is_same_v<AfterFrame, Component> << Component::kAfterFrame;
}

template <class C, auto Member>
FieldInfo DescribeField(std::string_view name) {
    using Field = std::remove_reference_t<decltype(std::declval<C&>().*Member)>;
    // Member is a template argument, so the lambdas capture nothing. They cast to C unchecked: the
    // owner must be a C or derive from it, which also lets derived classes use their copy of this
    // entry.
    FieldInfo field{.name = name,
                    .parse = [](Reflected& owner, std::string_view text,
                                Loader& loader) { ParseValue(static_cast<C&>(owner).*Member, text, loader); },
                    .read = [](Reflected& owner, const Element& element,
                               Loader& loader) { ReadValue(static_cast<C&>(owner).*Member, element, loader); }};
    // Field types with no such rule get no function here, and Fill then leaves the member as its
    // constructor set it.
    if constexpr (HasUnsetRule<Field>) {
        field.leaveUnset = [](Reflected& owner, std::string_view fieldName, Loader& loader) {
            Codec<Field>::LeaveUnset(static_cast<C&>(owner).*Member, fieldName, loader);
        };
    }
    if constexpr (kIsRef<Field>) {
        field.targets = [](Reflected& owner) { return std::vector<Entity*>{(static_cast<C&>(owner).*Member).Get()}; };
    } else if constexpr (requires {
                             requires kIsRef<typename Field::value_type>;
                             std::declval<Field&>().size();
                         }) {
        // Empty references are kept as null, so positions match those in the container.
        field.targets = [](Reflected& owner) {
            std::vector<Entity*> targets;
            for (const auto& ref : static_cast<C&>(owner).*Member) targets.push_back(ref.Get());
            return targets;
        };
    }
    return field;
}

// Only declared, for use in decltype. A string_view parameter becomes a std::string, so that the
// parsed value owns its text, and a const T& becomes a plain T that can be filled.
template <class Result, class Class, class Parameter>
auto ParameterOf(Result (Class::*)(Parameter))
    -> std::conditional_t<std::is_same_v<Parameter, std::string_view>, std::string, std::decay_t<Parameter>>;

// Gives two functions: the first calls the method with an argument in text form, the second only
// tests whether such a text is acceptable and reports through the loader it is given.
template <class C, auto Method>
ActionInfo DescribeAction(std::string_view name) {
    if constexpr (std::is_invocable_v<decltype(Method), C&>) {
        return {name, [](Reflected& owner, std::string_view) { (static_cast<C&>(owner).*Method)(); },
                [](std::string_view argument, Loader& loader) {
                    if (!argument.empty()) loader.Fail("that action takes no argument");
                }};
    } else {
        using Parameter = decltype(ParameterOf(Method));
        return {name,
                [](Reflected& owner, std::string_view argument) {
                    Parameter value{};
                    // This loader has no owner and its Finish is never called, so an argument
                    // can't refer to objects. An empty argument skips parsing and passes the
                    // initial value, 0 for an int.
                    Loader loader;
                    if (!argument.empty()) ParseValue(value, argument, loader);
                    (static_cast<C&>(owner).*Method)(value);
                },
                [](std::string_view argument, Loader& loader) {
                    // Parsed only for the failure it may raise; the value is dropped.
                    Parameter value{};
                    ParseValue(value, argument, loader);
                }};
    }
}

template <class C, auto Member>
void AddMember(TypeInfo& type, std::string_view name) {
    if constexpr (std::is_member_function_pointer_v<decltype(Member)>) {
        type.actions.push_back(DescribeAction<C, Member>(name));
    } else {
        type.fields.push_back(DescribeField<C, Member>(name));
    }
}

} // namespace detail
} // namespace engine
