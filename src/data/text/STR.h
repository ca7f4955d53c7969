#pragma once

#include "data/text/KroString.h"
#include "engine/text/Format.h"

/// Texts in the current language: `STR::TXT_BTN_OK()`, or `STR::To("TXT_ITEM_NAME_", id)`. Placeholders are the
/// caller's to fill, with `Format` or `Replace`.
namespace game::STR {

/// The text of the key that `key` and the `parts` spell together.
template <class... Parts>
std::string To(std::string_view key, const Parts&... parts) {
    if constexpr (sizeof...(Parts) == 0) {
        return KroString::To(key);
    } else {
        return KroString::To((std::string(key) + ... + engine::ToText(parts)));
    }
}

#define KEY(name) std::string name();
#include "data/text/TextKeys.inc"
#undef KEY

} // namespace game::STR
