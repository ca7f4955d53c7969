/*
 * Returns the version text that the build supplies as `STANDFAST_VERSION`.
 */
#include "engine/platform/Version.h"

namespace engine {

const char* ApplicationVersion() {
    return STANDFAST_VERSION;
}

} // namespace engine
