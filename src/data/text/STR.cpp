/*
 * Defines one getter per key in TextKeys.inc, named after the key.
 */
#include "data/text/STR.h"

namespace game::STR {

#define KEY(name)                    \
    std::string name() {             \
        return KroString::To(#name); \
    }
#include "data/text/TextKeys.inc"
#undef KEY

} // namespace game::STR
