/*
 * Looks up the backend's title id in the platform settings.
 */
#include "app/NetworkBase.h"

#include "engine/platform/Settings.h"

namespace game {

const std::string& NetworkBase::BACKEND_TITLE_ID() {
    return Settings::Get("backend.titleId");
}

} // namespace game
