#pragma once

#include <optional>
#include <span>

#include "engine/content/Actions.h"
#include "engine/content/Asset.h"
#include "engine/content/Loader.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Layers.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec2.h"

namespace engine {

/// How content writes a T. A specialisation has one or more of:
///
///     static void Parse(T& value, std::string_view text, Loader& loader);       // from an attribute
///     static void Read(T& value, const Element& element, Loader& loader);       // from a child element
///     static void LeaveUnset(T& value, std::string_view name, Loader& loader);  // when content says nothing
template <class T>
struct Codec;

template <class T>
void ParseValue(T& value, std::string_view text, Loader& loader) {
    if constexpr (requires { &Codec<T>::Parse; }) {
        Codec<T>::Parse(value, text, loader);
    } else {
        static_assert(requires { &Codec<T>::Read; }, "content cannot set a field of this type; specialise Codec");
        loader.Fail("is written as a child element, not as an attribute");
    }
}

template <class T>
void ReadValue(T& value, const Element& element, Loader& loader) {
    if constexpr (requires { &Codec<T>::Read; }) {
        Codec<T>::Read(value, element, loader);
    } else {
        ParseValue(value, element.text, loader);
    }
}

template <class T>
concept HasUnsetRule = requires { &Codec<T>::LeaveUnset; };

/// The pieces of `text` between any of the `separators`, trimmed, without the empty ones.
std::vector<std::string_view> SplitWords(std::string_view text, std::string_view separators = " ,\t\r\n");

template <class T>
T Element::Require(std::string_view attribute) const {
    if (!Has(attribute)) Fail("<" + name + "> needs the attribute " + std::string(attribute));
    return Get(attribute, T{});
}

template <class T>
T Element::Get(std::string_view attribute, T fallback) const {
    if (const Attribute* found = Find(attribute)) {
        Loader loader;
        loader.At(found->source, found->name);
        ParseValue(fallback, found->value, loader);
        loader.Finish();
    }
    return fallback;
}

#define ENGINE_DECLARE_CODEC(Type)                                              \
    template <>                                                                 \
    struct Codec<Type> {                                                        \
        using Value = Type;                                                     \
        static void Parse(Value& value, std::string_view text, Loader& loader); \
    };
// A vector is its numbers, "1 2 3"; one number stands for all, and a Vec3 may leave out z. A rotation is its three
// angles, and a colour "#rrggbb" or "#rrggbbaa".
ENGINE_FOR_EACH(ENGINE_DECLARE_CODEC, bool, int, int64_t, float, double, std::string, Vec2, Vec3, Quat, Color, Curve,
                LayerMask)
#undef ENGINE_DECLARE_CODEC

namespace detail {
int ParseEnum(std::string_view text, std::span<const std::string_view> names, Loader& loader);
[[noreturn]] void FailUnknownMember(const Element& element, std::string_view member, SourceLine source);
} // namespace detail

/// An enumeration is written by name if a function `EnumNames(E)` lists its names from 0 on; its number also does.
template <class E>
    requires std::is_enum_v<E>
struct Codec<E> {
    static void Parse(E& value, std::string_view text, Loader& loader) {
        if constexpr (requires { EnumNames(value); }) {
            value = static_cast<E>(detail::ParseEnum(text, EnumNames(value), loader));
        } else {
            value = static_cast<E>(detail::ParseEnum(text, {}, loader));
        }
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Parse(std::optional<T>& value, std::string_view text, Loader& loader) {
        ParseValue(value.emplace(), text, loader);
    }
    static void Read(std::optional<T>& value, const Element& element, Loader& loader) {
        ReadValue(value.emplace(), element, loader);
    }
};

/// A struct with `FIELDS` is an element whose attributes and children are its fields.
template <HasFields T>
struct Codec<T> {
    static void Read(T& record, const Element& element, Loader& loader) {
        std::vector<std::string_view> known;
        record.VisitFields([&]<class Field>(std::string_view name, Field& field) {
            known.push_back(name);
            const auto child = std::ranges::find(element.children, name, &Element::name);
            const Attribute* attribute = element.Find(name);
            loader.At(attribute ? attribute->source : element.source, name);
            if (attribute) {
                ParseValue(field, attribute->value, loader);
            } else if (child != element.children.end()) {
                ReadValue(field, *child, loader);
            } else if constexpr (HasUnsetRule<Field>) {
                Codec<Field>::LeaveUnset(field, name, loader);
            }
        });
        const auto check = [&](const auto& member) {
            if (std::ranges::find(known, member.name) == known.end())
                detail::FailUnknownMember(element, member.name, member.source);
        };
        std::ranges::for_each(element.attributes, check);
        std::ranges::for_each(element.children, check);
    }
};

/// A reflected object of any derived class, written as the one child of the field's element.
template <std::derived_from<Reflected> T>
struct Codec<std::unique_ptr<T>> {
    static void Read(std::unique_ptr<T>& value, const Element& element, Loader& loader) {
        // Inside a list the element is itself the object.
        const bool wrapped = !TypeInfo::Find(element.name) && element.children.size() == 1;
        value = loader.Create<T>(wrapped ? element.children.front() : element);
    }
};

/// The element itself, for a class that reads it in its own way.
template <>
struct Codec<const Element*> {
    static void Read(const Element*& value, const Element& element, Loader&) { value = &element; }
};

template <class T>
struct Codec<Ref<T>> {
    static void Parse(Ref<T>& value, std::string_view name, Loader& loader) {
        if (name.empty()) return;
        loader.Later([&value, name](Loader& late) { value = static_cast<T*>(&late.Resolve(name, T::StaticType())); });
    }
    static void LeaveUnset(Ref<T>& value, std::string_view name, Loader& loader) {
        loader.Later([&value, name](Loader& late) {
            value = static_cast<T*>(late.NearestBelow(name, T::StaticType()));
            if (!value) late.Fail("is not bound; give an object below this name, or name one in the attribute");
        });
    }
};

template <class T>
struct Codec<OptionalRef<T>> : Codec<Ref<T>> {
    static void LeaveUnset(Ref<T>& value, std::string_view name, Loader& loader) {
        loader.Later(
            [&value, name](Loader& late) { value = static_cast<T*>(late.NearestBelow(name, T::StaticType())); });
    }
};

template <class T>
inline constexpr bool kIsRef = false;
template <class T>
inline constexpr bool kIsRef<Ref<T>> = true;
template <class T>
inline constexpr bool kIsRef<OptionalRef<T>> = true;

/// A list is an attribute with commas between its values (spaces too, between numbers and between references), or an
/// element with a child for each. A list of references that content leaves out takes every descendant of its name.
template <class T>
struct Codec<std::vector<T>> {
    static void Parse(std::vector<T>& list, std::string_view text, Loader& loader) {
        const auto items = std::is_arithmetic_v<T> || kIsRef<T> ? SplitWords(text) : SplitWords(text, ",");
        Reset(list, items.size());
        for (size_t i = 0; i < items.size(); ++i) ParseValue(list[i], items[i], loader);
    }
    static void Read(std::vector<T>& list, const Element& element, Loader& loader) {
        Reset(list, element.children.size());
        for (size_t i = 0; i < list.size(); ++i) {
            loader.At(element.children[i].source, element.name);
            ReadValue(list[i], element.children[i], loader);
        }
    }
    static void LeaveUnset(std::vector<T>& list, std::string_view name, Loader& loader)
        requires kIsRef<T>
    {
        using Target = std::remove_pointer_t<decltype(T().Get())>;
        loader.Later([&list, name](Loader& late) {
            for (Entity* found : late.Below(name, Target::StaticType())) list.emplace_back(static_cast<Target*>(found));
        });
    }

private:
    /// Sized before any value is read, since references are bound later, by address.
    static void Reset(std::vector<T>& list, size_t size) {
        list.clear();
        list.resize(size);
    }
};

template <class T>
struct Codec<Asset<T>> {
    static void Parse(Asset<T>& value, std::string_view path, Loader& loader) {
        if (!path.empty() && !T::Kind().Exists(path))
            loader.Fail("there is no " + std::string(T::Kind().name) + " \"" + std::string(path) + "\"");
        value = Asset<T>(std::string(path));
    }
};

/// An event is written as the actions it calls; see `BindActions`. Its first argument is passed on to them.
template <class... Args>
struct Codec<Event<Args...>> {
    static void Parse(Event<Args...>& event, std::string_view text, Loader& loader) {
        loader.Later([&event, text](Loader& late) {
            for (BoundAction& action : BindActions(text, late)) {
                event.Add([action = std::move(action)](Args... args) { action(ActionArgument(args...)); });
            }
        });
    }
};

} // namespace engine
