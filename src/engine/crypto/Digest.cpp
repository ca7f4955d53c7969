#include "engine/crypto/Digest.h"

#include <openssl/evp.h>

#include "engine/core/Fault.h"

namespace engine {

std::string Md5Hex(std::string_view bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned length = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_md5(), nullptr))
        throw Fault("OpenSSL has no MD5");
    return fmt::format("{:02x}", fmt::join(std::span(digest).first(length), ""));
}

} // namespace engine
