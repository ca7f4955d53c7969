#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>

#include "engine/math/Affine.h"
#include "engine/render/model/Shape.h"

namespace engine {

struct Element;

/// Fails on an attribute that is neither one of `own` nor one that places or colours any element of a model.
void CheckModelAttributes(const Element& element, std::initializer_list<std::string_view> own);

struct PlacedShape {
    Shape shape;
    /// What `from` and `to` make of its place.
    Affine place;
};

/// Nothing if the element is not a shape.
std::optional<PlacedShape> ReadShape(const Element& element);

/// One rectangle of a `<Floor>`.
struct FloorTile {
    /// Takes a unit square in x and z to its place.
    Affine place;
    /// Which of the floor's colours it has, counted round and round.
    int color = 0;
    /// Multiplies that colour.
    float shade = 1;
};

std::vector<FloorTile> ReadFloorTiles(const Element& element);

} // namespace engine
