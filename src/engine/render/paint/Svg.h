#pragma once

#include <string>

namespace engine {

struct Element;
struct ResourceFile;
struct Vec2;

/// The size that an `<svg>` gives itself. A `ContentError` if it gives none.
Vec2 ViewBoxSize(const Element& svg);

/// The text of an SVG file, with the two things written out that the rasteriser lacks: `currentColor`, and other files
/// named by `<use href="../Folder/File.svg" x y width color transform>`. The strokes of a picture that is used at
/// another size change less than it does, so that outlines stay alike.
std::string FlattenSvg(const ResourceFile& file);

} // namespace engine
