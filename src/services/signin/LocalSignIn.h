#pragma once

#include "services/signin/SignIn.h"

namespace services {

/// Signs in with a random secret that is made on first use and kept in a file beside the save, so that it outlives a
/// wipe of the store. A copy of that file is the same player on another machine.
class LocalSignIn final : public SignIn {
public:
    static constexpr const char* kFile = "identity";

    /// Refuses if the secret cannot be kept, since an account made with it could never be reached again.
    void Authenticate(engine::Callback<bool> onAnswer) override;
    std::string UserId() const override;
    std::string ServerCode() const override { return m_secret; }
    void AnotherServerCode(engine::Callback<std::string> onCode) override;

private:
    std::string m_secret;
};

} // namespace services
