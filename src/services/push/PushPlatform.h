#pragma once

#include "engine/core/Callback.h"
#include "services/Services.h"

namespace services {

/// The service for push messages. As it stands it is always available, and no message ever comes.
class PushPlatform {
public:
    virtual ~PushPlatform() = default;

    virtual void EnableTokenRegistration() {}
    /// Answers whether the device has, or has now been given, what the platform needs.
    virtual void CheckDependencies(engine::Callback<bool> onChecked) {
        Services::Get().Answer([onChecked] { onChecked(true); });
    }
};

} // namespace services
