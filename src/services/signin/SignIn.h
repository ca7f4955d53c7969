#pragma once

#include <string>
#include <vector>

#include "engine/core/Callback.h"

namespace services {

/// The platform's own account of the player, with which they can log in to the backend.
class SignIn {
public:
    struct Options {
        bool requestServerCode = true;
        bool forceRefresh = false;
        bool requestEmail = true;
        std::vector<std::string> scopes{"profile"};
        bool debugLog = true;
    };

    virtual ~SignIn() = default;

    /// Once, before the first `Authenticate`.
    virtual void Configure(const Options& options) {}
    void Configure() { Configure(Options{}); }

    /// Answers whether the player is now signed in, which the calls below need.
    virtual void Authenticate(engine::Callback<bool> onAnswer) = 0;
    /// Names the player; it is no secret.
    virtual std::string UserId() const = 0;
    /// Proves to the backend who the player is. Never store or log one.
    virtual std::string ServerCode() const = 0;
    /// A provider's code may be good for one request only.
    virtual void AnotherServerCode(engine::Callback<std::string> onCode) = 0;
};

} // namespace services
