/*
 * Loads or makes one random secret, from which both the server code and the user id are taken, so
 * `Authenticate` has to run before either is asked for.
 */
#include "services/signin/LocalSignIn.h"

#include "engine/crypto/Digest.h"
#include "engine/store/PrivateFile.h"
#include "engine/text/Text.h"
#include "services/Services.h"

namespace services {

using namespace engine;

namespace {

constexpr int kSecretBytes = 32;
constexpr size_t kUserIdLength = 32;

} // namespace

void LocalSignIn::Authenticate(Callback<bool> onAnswer) {
    m_secret = Trim(PrivateFile::Read(kFile));
    if (m_secret.empty()) {
        const std::string fresh = SecureRandomHex(kSecretBytes);
        // A secret that could not be written is dropped, which makes the answer false.
        if (PrivateFile::Write(kFile, fresh)) m_secret = fresh;
    }
    Services::Get().Answer([onAnswer, signedIn = !m_secret.empty()] { onAnswer(signedIn); });
}

std::string LocalSignIn::UserId() const {
    // The hash is one-way, so the id can be shown without giving away the secret.
    return Sha256Hex("user/" + m_secret).substr(0, kUserIdLength);
}

void LocalSignIn::AnotherServerCode(Callback<std::string> onCode) {
    Services::Get().Answer([onCode, code = m_secret] { onCode(code); });
}

} // namespace services
