#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// AES-256 in CBC mode with PKCS#7 padding, whose ciphertext is written in Base64. It hides a text, but does not prove
/// who wrote it.
class Cipher {
public:
    static constexpr size_t kKeyBytes = 32;
    static constexpr size_t kVectorBytes = 16;

    /// Nothing unless key and initialisation vector have those lengths.
    static std::optional<Cipher> From(std::string_view key, std::string_view vector);

    std::string Encrypt(std::string_view text) const;
    /// Nothing for what is not Base64, or does not decrypt.
    std::optional<std::string> Decrypt(std::string_view base64) const;

private:
    enum class Direction { Decrypt, Encrypt };

    Cipher(std::string_view key, std::string_view vector) : m_key(key), m_vector(vector) {}

    std::optional<std::string> Run(Direction direction, std::string_view input) const;

    std::string m_key, m_vector;
};

} // namespace engine
