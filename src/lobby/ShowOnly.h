#pragma once

#include "app/Prelude.h"

namespace game {

/// Activates the object at `index`, if there is one, and deactivates the others.
inline void ShowOnly(const std::vector<Ref<Object>>& objects, int index) {
    for (int i = 0; i < std::ssize(objects); ++i) objects[i]->SetActive(i == index);
}

} // namespace game
