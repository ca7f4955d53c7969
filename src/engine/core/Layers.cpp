/*
 * Turns layer names into indices and masks, using the name table loaded from the layer settings.
 */
#include "engine/core/Layers.h"

#include <charconv>

#include "engine/content/Asset.h"
#include "engine/content/Register.h"

namespace engine {
namespace {

class LayerNames final : public AssetRecord {
    REFLECT(LayerNames, AssetRecord);

public:
    struct Layer {
        int index = 0;
        std::string name;
        FIELDS(index, name)
    };

    std::vector<Layer> layers;
};

REGISTER(LayerNames, layers);

} // namespace

// A written number is only the starting guess: a layer named "3" with index 5 gives 5. Without the
// asset, numbers still work. The range check turns "40" into nothing and keeps the shift in
// LayerMask::Of below 32.
std::optional<int> Layers::Find(std::string_view name) {
    int index = -1;
    std::from_chars(name.data(), name.data() + name.size(), index);
    if (const LayerNames* names = LoadAsset<LayerNames>("settings/Layers")) {
        const auto found = std::ranges::find(names->layers, name, &LayerNames::Layer::name);
        if (found != names->layers.end()) index = found->index;
    }
    return index >= 0 && index < kCount ? std::optional(index) : std::nullopt;
}

int Layers::Index(std::string_view name) {
    if (const auto index = Find(name)) return *index;
    throw Fault(fmt::format("there is no layer \"{}\"; name it in settings/Layers.xml", name));
}

// Layers 0 and 3 give bits 1 | 8 = 9; an empty list gives an empty mask.
LayerMask Layers::Mask(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) mask = mask | LayerMask::Of(Index(name));
    return mask;
}

} // namespace engine
