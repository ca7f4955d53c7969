#pragma once

#include "engine/content/Register.h"
#include "engine/graph/Value.h"

// For the source files of graph nodes, in place of Register.h.

namespace engine {

namespace detail {

/// The parameter that "$name" names, on the loader's object. It must be declared, unless it is to be `added`.
Parameter& BindParameter(std::string_view text, Loader& loader, bool added);

} // namespace detail

template <class T>
struct Codec<Value<T>> {
    static void Parse(Value<T>& value, std::string_view text, Loader& loader) {
        if (!text.starts_with('$')) return ParseValue(value.m_constant, text, loader);
        loader.Later([&value, text](Loader& late) { value.m_parameter = &detail::BindParameter(text, late, false); });
    }
};

template <class T>
struct Codec<Output<T>> {
    static void Parse(Output<T>& value, std::string_view text, Loader& loader) {
        value.m_parameter = &detail::BindParameter(text, loader, true);
    }
};

template <>
struct Codec<Conditions> {
    static void Parse(Conditions& value, std::string_view text, Loader& loader);
};

} // namespace engine
