#include "services/backend/server/Tickets.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>

#include "engine/crypto/Digest.h"
#include "engine/text/Text.h"

namespace services {

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr int kKeyBytes = 32;
constexpr const char* kKeyFile = "tickets.key";
const Date kEpoch = Date::FromUnixSeconds(0);

bool IsKey(std::string_view text) {
    return text.size() == size_t{2} * kKeyBytes && text.find_first_not_of("0123456789abcdef") == text.npos;
}

std::string ReadKey(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::string key;
    std::getline(stream, key);
    return IsKey(key) ? key : "";
}

/// Written whole under another name first and then linked into place, so that servers starting on the same folder at
/// the same moment each read either no key or the whole of one, and all end up with the same.
std::string MakeKey(const fs::path& folder) {
    const fs::path file = folder / kKeyFile;
    const fs::path draft = folder / fmt::format("{}.{}", kKeyFile, SecureRandomHex(8));
    const std::string line = SecureRandomHex(kKeyBytes) + "\n";
    const int descriptor = open(draft.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
    const bool written = descriptor >= 0 &&
                         write(descriptor, line.data(), line.size()) == static_cast<ssize_t>(line.size()) &&
                         fsync(descriptor) == 0;
    if (descriptor >= 0) close(descriptor);
    // One that is there but damaged is replaced: that ends every ticket, and each player logs in again.
    if (written && link(draft.c_str(), file.c_str()) != 0 && ReadKey(file).empty()) rename(draft.c_str(), file.c_str());
    unlink(draft.c_str());
    std::string key = ReadKey(file);
    if (key.empty()) throw std::runtime_error("Cannot make the tickets' key in " + folder.string() + ".");
    return key;
}

} // namespace

Tickets::Tickets() : m_key(SecureRandomHex(kKeyBytes)) {}

Tickets::Tickets(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    m_key = ReadKey(folder / kKeyFile);
    if (m_key.empty()) m_key = MakeKey(folder);
}

std::string Tickets::Issue(const Holder& holder, Date now) const {
    const auto expiry = static_cast<int64_t>((now + kLifetime - kEpoch).TotalSeconds());
    const std::string text = fmt::format("{}.{}.{}", holder.player, expiry, holder.generation);
    return text + "." + Sign(text);
}

std::optional<Tickets::Holder> Tickets::Read(std::string_view ticket, Date now) const {
    const size_t signature = ticket.rfind('.');
    if (signature == ticket.npos || !EqualSecrets(Sign(ticket.substr(0, signature)), ticket.substr(signature + 1)))
        return std::nullopt;
    const std::vector<std::string_view> parts = Split(ticket.substr(0, signature), '.');
    if (parts.size() != 3) return std::nullopt;
    const std::optional<int64_t> expiry = ParseInt64(parts[1]), generation = ParseInt64(parts[2]);
    if (!expiry || !generation || now >= Date::FromUnixSeconds(static_cast<double>(*expiry))) return std::nullopt;
    return Holder{std::string(parts[0]), *generation};
}

std::string Tickets::Sign(std::string_view text) const {
    return HmacSha256Hex(m_key, text);
}

} // namespace services
