#pragma once

#include "app/Prelude.h"

namespace game {

/// Of the pictures for the gold, platinum and diamond keys, shows the one for the key item `keyType`.
inline void ShowPictureOfKey(const std::vector<Ref<Object>>& pictures, int keyType) {
    for (int i = 0; i < std::ssize(pictures); ++i) pictures[i]->SetActive(keyType % 10 == i + 1);
}

} // namespace game
