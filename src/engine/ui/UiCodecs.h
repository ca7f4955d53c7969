#pragma once

#include "engine/content/Register.h"
#include "engine/ui/Style.h"

// For the source files of components that have a style or insets among their fields.

namespace engine {

template <>
struct Codec<const Style*> {
    static void Parse(const Style*& value, std::string_view name, Loader& loader);
};

template <>
struct Codec<Insets> {
    static void Parse(Insets& value, std::string_view text, Loader& loader);
};

} // namespace engine
