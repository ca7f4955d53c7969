/*
 * Turns text into Base64 ciphertext and back with OpenSSL's EVP functions. `Encrypt` runs the
 * cipher and then encodes, `Decrypt` decodes and then runs it, and both share `Run`, which differs
 * only by a direction flag. Input that cannot be decrypted gives nothing, while a failure to
 * encrypt throws.
 */
#include "engine/crypto/Cipher.h"

#include <openssl/evp.h>

#include "engine/core/Fault.h"

namespace engine {
namespace {

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes, int offset = 0) {
    return reinterpret_cast<unsigned char*>(bytes.data()) + offset;
}

int Length(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

std::string ToBase64(std::string_view bytes) {
    // The macro allows for more than is written, including the terminating zero that the encoder
    // adds; the resize cuts both off. 5 bytes give 8 characters.
    std::string text(EVP_ENCODE_LENGTH(bytes.size()), '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), Length(bytes)));
    return text;
}

/// Line breaks are skipped.
std::optional<std::string> FromBase64(std::string_view text) {
    const std::unique_ptr<EVP_ENCODE_CTX, decltype(&EVP_ENCODE_CTX_free)> context(EVP_ENCODE_CTX_new(),
                                                                                  EVP_ENCODE_CTX_free);
    std::string bytes(EVP_DECODE_LENGTH(text.size()), '\0');
    int most = 0, rest = 0;
    EVP_DecodeInit(context.get());
    if (EVP_DecodeUpdate(context.get(), Out(bytes), &most, In(text), Length(text)) < 0) return std::nullopt;
    // Fails if the text stops in the middle of a group of four characters.
    if (EVP_DecodeFinal(context.get(), Out(bytes, most), &rest) < 0) return std::nullopt;
    bytes.resize(most + rest);
    return bytes;
}

} // namespace

std::optional<Cipher> Cipher::From(std::string_view key, std::string_view vector) {
    // OpenSSL gets bare pointers without lengths and reads 32 and 16 bytes from them, so shorter
    // strings must not get past this point.
    if (key.size() != kKeyBytes || vector.size() != kVectorBytes) return std::nullopt;
    return Cipher(key, vector);
}

std::string Cipher::Encrypt(std::string_view text) const {
    const auto bytes = Run(Direction::Encrypt, text);
    if (!bytes) throw Fault("OpenSSL has no AES");
    return ToBase64(*bytes);
}

std::optional<std::string> Cipher::Decrypt(std::string_view base64) const {
    const auto bytes = FromBase64(base64);
    return bytes ? Run(Direction::Decrypt, *bytes) : std::nullopt;
}

std::optional<std::string> Cipher::Run(Direction direction, std::string_view input) const {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    const bool encrypt = direction == Direction::Encrypt;
    // Padding adds 1 to 16 bytes, so 5 bytes become 16 and 16 become 32; the extra block leaves
    // room for that.
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int most = 0, rest = 0;
    // The order is fixed: the final call writes behind the `most` bytes of the update. When
    // decrypting it also checks the padding, and fails on input that is not made of whole blocks.
    if (!EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, In(m_key), In(m_vector), encrypt) ||
        !EVP_CipherUpdate(context.get(), Out(output), &most, In(input), Length(input)) ||
        !EVP_CipherFinal_ex(context.get(), Out(output, most), &rest))
        return std::nullopt;
    output.resize(most + rest);
    return output;
}

} // namespace engine
