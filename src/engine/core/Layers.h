#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace engine {

/// A set of layers. In content: their names or numbers, or "all".
struct LayerMask {
    uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(int layer) { return {1u << layer}; }

    constexpr bool Has(int layer) const { return bits >> layer & 1; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
};

/// The 32 layers that sort objects for cameras and physics. resources/settings/Layers.xml names them.
namespace Layers {

inline constexpr int kCount = 32;

/// By name, or by number written out.
std::optional<int> Find(std::string_view name);
/// The same, but an unknown name is a fault.
int Index(std::string_view name);
LayerMask Mask(std::initializer_list<std::string_view> names);

} // namespace Layers
} // namespace engine
