#pragma once

#include <string_view>

// Applies `macro` to each further argument, of which there may be up to 128.
#define ENGINE_FOR_EACH(macro, ...) __VA_OPT__(ENGINE_RESCAN_128(ENGINE_FOR_ONE(macro, __VA_ARGS__)))
#define ENGINE_FOR_ONE(macro, first, ...) macro(first) __VA_OPT__(ENGINE_FOR_REST ENGINE_PARENS(macro, __VA_ARGS__))
#define ENGINE_FOR_REST() ENGINE_FOR_ONE
#define ENGINE_PARENS ()
#define ENGINE_RESCAN_128(...) ENGINE_RESCAN_32(ENGINE_RESCAN_32(ENGINE_RESCAN_32(ENGINE_RESCAN_32(__VA_ARGS__))))
#define ENGINE_RESCAN_32(...) ENGINE_RESCAN_8(ENGINE_RESCAN_8(ENGINE_RESCAN_8(ENGINE_RESCAN_8(__VA_ARGS__))))
#define ENGINE_RESCAN_8(...) ENGINE_RESCAN_1(ENGINE_RESCAN_1(ENGINE_RESCAN_1(ENGINE_RESCAN_1(__VA_ARGS__))))
#define ENGINE_RESCAN_1(...) __VA_ARGS__

#define ENGINE_JOIN(a, b) ENGINE_JOIN_NOW(a, b)
#define ENGINE_JOIN_NOW(a, b) a##b

#define ENGINE_VISIT_FIELD(field) visit(std::string_view(#field), field);

/// Names the fields of a plain struct, in order, so that it can be saved as JSON or written in content:
///
///     struct Reward {
///         int id = 0, count = 0;
///         FIELDS(id, count)
///     };
#define FIELDS(...)                                            \
    template <class Visitor>                                   \
    void VisitFields([[maybe_unused]] Visitor&& visit) {       \
        ENGINE_FOR_EACH(ENGINE_VISIT_FIELD, __VA_ARGS__)       \
    }                                                          \
    template <class Visitor>                                   \
    void VisitFields([[maybe_unused]] Visitor&& visit) const { \
        ENGINE_FOR_EACH(ENGINE_VISIT_FIELD, __VA_ARGS__)       \
    }

namespace engine {

/// A struct that names its fields with `FIELDS`.
template <class T>
concept HasFields = requires(T& record) { record.VisitFields([](std::string_view, auto&) {}); };

} // namespace engine
