#include "services/backend/server/BackendServer.h"

#include "engine/crypto/Digest.h"
#include "services/backend/Wire.h"
#include "services/backend/server/CloudFunctions.h"
#include "services/backend/server/Refusal.h"

namespace services {

using namespace engine;

namespace {

constexpr int kPlayerIdBytes = 8;
constexpr size_t kLongestSecret = 256;
/// The stand-in sign-in's code is its own long random secret. A real provider's would be verified with that provider.
constexpr size_t kPlatformCodeLength = 64;
/// A login's body holds its kind, secret and title: far less than this, from any game.
constexpr size_t kMostLoginBytes = 4096;

PlayerDatabase::Login ReadLogin(const Json& request) {
    const std::string& kind = Required<std::string>(request, wire::Login::kind);
    const std::string& secret = Required<std::string>(request, wire::Login::secret);
    const std::string& titleId = Required<std::string>(request, wire::Login::titleId);

    if (kind == CredentialName(Credential::Platform) || kind == CredentialName(Credential::GameCentre)) {
        if (secret.size() != kPlatformCodeLength || secret.find_first_not_of("0123456789abcdef") != secret.npos)
            throw Refusal(ErrorCode::InvalidPlatformToken, "The platform's code is not valid.");
    } else if (kind != CredentialName(Credential::Custom) || secret.empty() || secret.size() > kLongestSecret) {
        throw Refusal(ErrorCode::InvalidParams, "That is no way to log in.");
    }
    return {kind, Sha256Hex(Json(Json::Array{titleId, kind, secret}).Dump())};
}

} // namespace

BackendServer::BackendServer(Options options)
    : m_options(std::move(options)),
      m_database(m_options.folder, m_options.durability),
      m_tickets(m_options.folder.empty() ? Tickets() : Tickets(m_options.folder)),
      m_failedLogins(m_options.failedLogins),
      m_accounts(m_options.accounts) {}

std::string BackendServer::Serve(const Call& call, const std::string& from) {
    const std::lock_guard lock(m_mutex);
    try {
        return Json::Object({{std::string(wire::Reply::data), Dispatch(call, from)}}).Dump();
    } catch (const Refusal& refusal) {
        return ErrorReply(refusal);
    } catch (const StorageError& error) {
        return ErrorReply({ErrorCode::InternalError, error.what()});
    }
}

// A body is read only once its sender has shown a ticket, or for a login, once its address may log in: a stranger's
// request costs no more than that.
Json BackendServer::Dispatch(const Call& call, const std::string& from) {
    if (call.operation == wire::Login::kName) return Login(call.body, from);

    const std::optional<Tickets::Holder> holder = m_tickets.Read(call.ticket, m_options.now());
    if (!holder) throw Refusal(ErrorCode::InvalidTicket, "Log in first.");
    RefuseIfBanned(holder->player, holder->generation);
    const Json request = ParseUntrusted(call.body);
    if (call.operation == wire::Link::kName) return Link(holder->player, request);
    if (call.operation == wire::Time::kName)
        return Json::Object({{std::string(wire::Time::time), m_options.now().ToString()}});
    if (call.operation == wire::RunFunction::kName) return RunFunction(holder->player, request);
    throw Refusal(ErrorCode::InvalidParams, "There is no such operation.");
}

Json BackendServer::Login(const std::string& body, const std::string& from) {
    // What does not read as a login spends the address's failed logins, as a wrong secret does. A login is a few
    // hundred bytes: a larger body is refused unread.
    PlayerDatabase::Login login;
    Json request;
    try {
        if (body.size() > kMostLoginBytes) throw Refusal(ErrorCode::RequestTooLarge, "That is no login.");
        request = ParseUntrusted(body);
        login = ReadLogin(request);
    } catch (const Refusal&) {
        Spend(m_failedLogins, from, "failed logins");
        throw;
    }
    const bool createAccount = Required<bool>(request, wire::Login::createAccount);
    std::optional<std::string> player = m_database.OwnerOf(login);
    if (!player && !createAccount) {
        // A platform's code that passed is the platform's word for a player, who asks first whether they have an
        // account here: a new player, and no guess. A made-up code fails before this, as a guessed secret fails here.
        if (login.kind == CredentialName(Credential::Custom)) Spend(m_failedLogins, from, "failed logins");
        throw Refusal(ErrorCode::AccountNotFound, "Nobody logs in that way.");
    }
    if (!player) {
        Spend(m_accounts, from, "new accounts");
        player = CreatePlayer(login);
    }
    const PlayerDatabase::Standing standing = m_database.StandingOf(*player).value_or(PlayerDatabase::Standing{});
    if (standing.banned) throw Refusal(ErrorCode::AccountBanned, "This account is banned.");
    return Json::Object(
        {{std::string(wire::Login::playerId), *player},
         {std::string(wire::Login::ticket), m_tickets.Issue({*player, standing.generation}, m_options.now())}});
}

void BackendServer::Spend(Allowance& allowance, const std::string& from, std::string_view what) {
    const Date now = m_options.now();
    if (allowance.Take(from, now)) return;
    // Unavailable, as older games expect, which try again by themselves; newer ones also hear when, and say so.
    const Span wait = allowance.Wait(from, now);
    throw Refusal(ErrorCode::ServiceUnavailable, fmt::format("Too many {} from this address. Try again later.", what),
                  std::max(1, static_cast<int>(std::ceil(wait.TotalSeconds()))));
}

std::string BackendServer::CreatePlayer(const PlayerDatabase::Login& login) {
    std::string player = SecureRandomHex(kPlayerIdBytes);
    m_database.Transaction([&] {
        m_database.AddPlayer(player);
        m_database.SetLogin(player, login);
    });
    return player;
}

Json BackendServer::Link(const std::string& player, const Json& request) {
    const PlayerDatabase::Login login = ReadLogin(request);
    const std::optional<std::string> owner = m_database.OwnerOf(login);
    if (!Required<bool>(request, wire::Link::force) && owner != player) {
        if (owner) throw Refusal(ErrorCode::LinkedAccountAlreadyClaimed, "Another player has linked that account.");
        if (m_database.HasLoginOfKind(player, login.kind))
            throw Refusal(ErrorCode::AccountAlreadyLinked, "This player is linked to another account.");
    }
    m_database.SetLogin(player, login);
    return Json::Object();
}

Json BackendServer::RunFunction(const std::string& player, const Json& request) {
    using wire::RunFunction;
    const std::string& function = Required<std::string>(request, RunFunction::function);
    const Json* arguments = request.Find(RunFunction::arguments);
    std::optional<Json> value =
        CloudFunctions(m_database, player, m_options.minimumVersion).Run(function, arguments ? *arguments : Json());
    if (!value) {
        const Json error = Json::Object({{std::string(RunFunction::error), "FunctionNotFound"},
                                         {std::string(wire::Reply::message), "There is no such function."}});
        return Json::Object({{std::string(RunFunction::scriptError), error}});
    }

    const Json* recordEvent = request.Find(RunFunction::recordEvent);
    if (recordEvent && recordEvent->Get<bool>() && *recordEvent->Get<bool>()) m_options.onEvent(player, function);
    return Json::Object({{std::string(RunFunction::value), std::move(*value)}});
}

void BackendServer::RefuseIfBanned(const std::string& player, int64_t generation) {
    const std::optional<PlayerDatabase::Standing> standing = m_database.StandingOf(player);
    if (!standing) throw Refusal(ErrorCode::InvalidTicket, "Log in first.");
    if (standing->banned) throw Refusal(ErrorCode::AccountBanned, "This account is banned.");
    if (generation != standing->generation) throw Refusal(ErrorCode::InvalidTicket, "Log in again.");
}

} // namespace services
