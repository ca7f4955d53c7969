#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Affine.h"

namespace engine {

struct Element;

/// One of the places at which an element of a model appears.
struct Copy {
    Affine place;
    /// What tells a bone from its other copies: a number from 1, then L or R.
    std::string suffix;
    /// Counts the copies from 0. A mirror image has its original's.
    int index = 0;
};

/// The attributes that `ReadCopies` reads.
bool IsPlacementAttribute(std::string_view name);

/// Where the element stands in its parent, after repeat, ring, scatter and mirror. `seed` varies what is random.
std::vector<Copy> ReadCopies(const Element& element, int seed);

} // namespace engine
