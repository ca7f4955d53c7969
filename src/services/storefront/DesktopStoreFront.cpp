/*
 * Passes a link that `OpenUrl` has let through to SDL, and logs a refusal.
 */
#include "services/storefront/DesktopStoreFront.h"

#include <SDL_misc.h>

#include "engine/core/Log.h"

namespace services {

void DesktopStoreFront::Open(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) engine::Log::Warning("The desktop has nothing that opens " + url);
}

} // namespace services
