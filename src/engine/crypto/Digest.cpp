/*
 * Computes digests, keyed digests and random identifiers with OpenSSL, and writes them as
 * hexadecimal text. A failure in OpenSSL is thrown as a `Fault`, so callers never get a partial
 * result.
 */
#include "engine/crypto/Digest.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include "engine/core/Fault.h"

namespace engine {
namespace {

// Each byte gives exactly two digits, with a leading zero where needed: 10 becomes "0a".
std::string Hex(std::span<const unsigned char> bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string DigestHex(std::string_view bytes, const EVP_MD* kind) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned length = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, kind, nullptr))
        throw Fault(fmt::format("OpenSSL has no {}", EVP_MD_get0_name(kind)));
    // The buffer fits OpenSSL's largest digest, and only the part that was filled counts: 16 bytes
    // for MD5, 32 for SHA-256, hence 32 or 64 digits.
    return Hex(std::span(digest).first(length));
}

} // namespace

std::string Md5Hex(std::string_view bytes) {
    return DigestHex(bytes, EVP_md5());
}

std::string Sha256Hex(std::string_view bytes) {
    return DigestHex(bytes, EVP_sha256());
}

std::string HmacSha256Hex(std::string_view key, std::string_view bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned length = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data(), &length))
        throw Fault("OpenSSL has no HMAC with SHA-256");
    return Hex(std::span(digest).first(length));
}

bool EqualSecrets(std::string_view a, std::string_view b) {
    // The sizes are compared first, since `CRYPTO_memcmp` reads `a.size()` bytes from both.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string SecureRandomHex(int byteCount) {
    // The count becomes the vector's size, so it must not be negative.
    std::vector<unsigned char> bytes(byteCount);
    if (RAND_bytes(bytes.data(), byteCount) != 1) throw Fault("the system has no secure random numbers");
    return Hex(bytes);
}

} // namespace engine
