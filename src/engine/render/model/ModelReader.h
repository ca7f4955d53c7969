#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Model;
struct Element;
struct SourceLine;

/// From a `<Model>` element. A mistake is a `ContentError`.
std::unique_ptr<Model> ReadModel(const Element& root);

/// The names and values in "leaf=#e08030 trunk=#553322".
std::vector<std::pair<std::string_view, std::string_view>> SplitColorSettings(std::string_view text,
                                                                              const SourceLine& source);

} // namespace engine
