/*
 * Runs the backend or, with a subcommand, does one job on its database and ends. Declare binds the
 * options to fields of one CommandLine, and parsing fills and range-checks them before main picks
 * a path: gift, ban, or serving when neither is named. The two subcommands don't talk to a server;
 * they open the database in the data folder themselves, through OpenForPlayer. Complaints about
 * the command line go through Lines::ExitOfParsing, other exceptions are logged, and both paths
 * give the process its exit status.
 */
#include <chrono>
#include <cstdlib>
#include <limits>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "engine/core/Lines.h"
#include "engine/core/Log.h"
#include "engine/crypto/Digest.h"
#include "engine/json/Serialize.h"
#include "services/backend/PushData.h"
#include "services/backend/server/BackendServer.h"
#include "services/backend/server/HttpServer.h"

namespace {

using namespace engine;
using namespace services;

constexpr int kDefaultPort = 8470;
constexpr int kHighestPort = 65535;
constexpr int kGiftIdBytes = 8;
constexpr size_t kMegabyte = size_t{1024} * 1024;
/// The longest a request may be given to come: a day. Beyond it no client waits, and the server's wait would overflow.
constexpr unsigned kMostSeconds = 86'400;
constexpr int kMostCount = 1'000'000;

struct CommandLine {
    BackendServer::Options backend;
    HttpServer::Options http{.port = kDefaultPort};
    // Counted in whole megabytes for the command line; the division rounds down, so a default of
    // 2.5 megabytes would be offered as 2. Serve multiplies it back whether or not the option was
    // given, so this field decides, not http.connectionBytes.
    size_t connectionMegabytes = HttpServer::Options().connectionBytes / kMegabyte;
    std::string player;
    PushData gift;
    // Pairs of grant id and count, in the order given. The option's range check looks at both
    // numbers of a pair, so neither can be 0 or negative by the time QueueGift reads them.
    std::vector<std::pair<int, int>> items;
    bool lift = false;
};

Date Now() {
    // A duration in double keeps the fraction of a second, which a cast to whole seconds would
    // drop.
    const std::chrono::duration<double> sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return Date::FromUnixSeconds(sinceEpoch.count());
}

void Say(const std::string& line) {
    Lines::Out(line);
}

void Declare(CLI::App& app, CommandLine& given) {
    // Lets options of the main command, such as --data-dir, also stand after a subcommand's name.
    // Subcommands inherit this when they are created, so it has to come before add_subcommand.
    app.fallthrough();
    app.add_option("--data-dir", given.backend.folder, "The folder of backend.db")
        ->required()
        // The server's own empty folder means a database in memory, which a variable left unset would ask for unawares.
        ->check(CLI::Validator(
            [](const std::string& folder) {
                // To CLI11 an empty result means that the value passed; any other text is the
                // complaint shown to the user.
                return folder.empty() ? std::string(
                                            "an empty folder would keep the players in memory only, and lose "
                                            "them when the server stops: name a folder")
                                      : std::string();
            },
            "FOLDER"));
    app.add_option("--port", given.http.port, "0 takes any free one")
        ->check(CLI::Range(0, kHighestPort))
        ->capture_default_str();
    app.add_option("--address", given.http.address, "The address to listen on")->capture_default_str();
    CLI::Option* certificate = app.add_option("--certificate", given.http.certificateFile, "A PEM file; turns TLS on");
    CLI::Option* key = app.add_option("--key", given.http.keyFile, "The certificate's private key");
    // Each needs the other, so one alone is refused while parsing. Serve relies on this when it
    // tells http from https by the certificate alone.
    certificate->needs(key);
    key->needs(certificate);
    app.add_option("--minimum-version", given.backend.minimumVersion, "Older games are told to update")
        ->check(CLI::Validator(
            [](const std::string& version) {
                return IsVersion(version) ? std::string() : fmt::format("{} is not a version such as 1.4.0", version);
            },
            "VERSION"));
    // Every number is checked for its range here, so that none can wrap round, or a negative one mean "no limit".
    app.add_option("--connections-per-address", given.http.connectionsPerAddress, "0: no limit")
        ->check(CLI::Range(0, kMostCount))
        ->capture_default_str();
    app.add_option("--head-seconds", given.http.headSeconds,
                   "A request's head must come whole within them; 0: no limit")
        ->check(CLI::Range(0U, kMostSeconds))
        ->capture_default_str();
    app.add_option("--request-seconds", given.http.requestSeconds,
                   "A whole request, its body too, must come within them; 0: no limit")
        ->check(CLI::Range(0U, kMostSeconds))
        ->capture_default_str();
    // The highest value, 1,000,000 megabytes, is about 1.05e12 bytes once Serve has multiplied it,
    // which fits a 64-bit size_t.
    app.add_option("--connection-megabytes", given.connectionMegabytes,
                   "What all connections together may hold; past it new ones are closed. 0: no limit")
        ->check(CLI::Range(0, kMostCount))
        ->capture_default_str();
    // The older name still works.
    app.add_option("--failed-logins-per-minute,--logins-per-minute", given.backend.failedLogins.count,
                   "From one address; those that succeed are not limited; 0: no limit")
        ->check(CLI::Range(0, kMostCount))
        ->capture_default_str();
    app.add_option("--accounts-per-hour", given.backend.accounts.count, "New ones, from one address; 0: no limit")
        ->check(CLI::Range(0, kMostCount))
        ->capture_default_str();

    CLI::App* gift = app.add_subcommand("gift", "Queue a gift, which the player gets once, as a mail");
    gift->add_option("--player", given.player, "The id that the game's settings show")->required();
    gift->add_option("--title", given.gift.title, "A text, or a text key")->required();
    gift->add_option("--body", given.gift.body, "Likewise");
    gift->add_option("--item", given.items, "A grant id and a count; may be repeated")
        ->required()
        ->check(CLI::Range(1, std::numeric_limits<int>::max()));

    CLI::App* ban = app.add_subcommand("ban", "Refuse a player's logins and calls");
    // Shares given.player with the gift's option of the same name. Required binds only within the
    // subcommand that is used, so serving needs no player.
    ban->add_option("--player", given.player, "The id that the game's settings show")->required();
    ban->add_flag("--lift", given.lift, "Let the player in again");
}

// Takes its own copy, since it still has to fill in what the command line can't give: the limit in
// bytes, the clock and the event printer. These must be set before the backend and the server are
// built from them.
void Serve(CommandLine given) {
    given.http.connectionBytes = given.connectionMegabytes * kMegabyte;
    given.backend.now = Now;
    given.backend.onEvent = [](const std::string& player, const std::string& function) {
        Say(fmt::format("{} {} {}", Now().ToString(), player, function));
    };
    // Declared before the server that is handed it, so that it is destroyed after it.
    BackendServer backend(given.backend);
    HttpServer server(backend, given.http);
    const char* scheme = given.http.certificateFile.empty() ? "http" : "https";
    // Asks the server for the port, because with --port 0 the option doesn't tell which one was
    // taken.
    Say(fmt::format("Listening on {}://{}:{}", scheme, given.http.address, server.Port()));
    Say(fmt::format("{} connections at once at most", server.MostConnections()));
    if (server.ConnectionsInBudget() > 0)
        Say(fmt::format("{} of them with full buffers, in the connections' memory", server.ConnectionsInBudget()));
    server.Run();
}

/// Never makes a database: a folder without one is a typing error more likely than a server without players.
PlayerDatabase OpenForPlayer(const CommandLine& given) {
    // Must come before the database is opened below, so that a mistyped folder ends in a message.
    if (!PlayerDatabase::IsIn(given.backend.folder))
        throw std::runtime_error("There is no backend database in " + given.backend.folder.string() + ".");
    PlayerDatabase database(given.backend.folder, Durability::AgainstPowerCuts);
    // Checked here for both subcommands, so an unknown id is an error before a gift or a ban is
    // written.
    if (!database.HasPlayer(given.player)) throw std::runtime_error("There is no player " + given.player + ".");
    return database;
}

void QueueGift(CommandLine given) {
    // A fresh random id on each run: repeating the same command queues a second gift, not the
    // first one again.
    given.gift.uniqueIndex = SecureRandomHex(kGiftIdBytes);
    given.gift.listPlayer = {given.player};
    for (const auto& [id, count] : given.items) given.gift.listItem.push_back({id, count});
    OpenForPlayer(given).AddGift(given.player, ToJson(given.gift));
}

} // namespace

int main(int argc, char** argv) {
    // Declared before the app, whose options keep references to its fields.
    CommandLine given;
    CLI::App app("Standfast's backend: accounts, copies of the players' saves, the time, and gifts.");
    Declare(app, given);
    try {
        app.parse(argc, argv);
        if (app.got_subcommand("gift")) {
            QueueGift(given);
        } else if (app.got_subcommand("ban")) {
            // The opened database is a temporary that lasts for this one statement. Without --lift
            // the player is banned; with it the ban is taken off.
            OpenForPlayer(given).SetBanned(given.player, !given.lift);
        } else {
            Serve(given);
        }
    } catch (const CLI::ParseError& error) {
        // A request for help arrives here as a ParseError too, with exit code 0, hence the test.
        // This handler has to stand before the one for std::exception, from which ParseError
        // derives and which would treat help as a failure.
        return Lines::ExitOfParsing(app, error) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        Log::Print(error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
