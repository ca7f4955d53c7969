#pragma once

#include "engine/content/Element.h"

// For formats whose files extend one another by replacing named elements, as animators and graphs do.

namespace engine {

std::vector<const Element*> ChildrenOf(const Element& element);

/// Puts `element` in the place of the one with its tag and its `name`, if there is one, and else at the end.
void ReplaceOrAppend(std::vector<const Element*>& elements, const Element& element);

/// The children of the file that `root` `extends`, and so on down, with its own worked in.
std::vector<const Element*> InheritedChildren(const Element& root);

} // namespace engine
