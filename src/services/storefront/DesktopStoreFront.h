#pragma once

#include "services/storefront/StoreFront.h"

namespace services {

/// Opens links in the desktop's browser or mail program. Only the game itself uses it, so that tests open nothing.
class DesktopStoreFront final : public StoreFront {
private:
    void Open(const std::string& url) override;
};

} // namespace services
