#include "services/backend/server/HttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>
#include <openssl/ssl.h>

#include "engine/content/Resources.h"
#include "engine/json/Json.h"
#include "services/backend/HttpTransport.h"
#include "services/backend/Protocol.h"
#include "services/backend/server/PlayerDatabase.h"
#include "support/BackendProcess.h"
#include "support/EngineTest.h"
#include "support/LoopbackServers.h"

namespace services {
namespace {

using namespace engine;
using namespace std::chrono_literals;
using HttpServerTest = EngineTest;

int PortOf(const BackendProcess& server) {
    return std::stoi(server.Url().substr(server.Url().rfind(':') + 1));
}

constexpr std::string_view kLogin = R"({"kind":"custom","secret":"one","titleId":"T","createAccount":true})";

/// A connection to the server on this machine, which sends what it is given and never more.
class Peer {
public:
    /// From `from`, an address of this machine, 127.0.0.1 to 127.255.255.254.
    explicit Peer(int port, const char* from = "127.0.0.1") : m_socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in source{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}};
        inet_pton(AF_INET, from, &source.sin_addr);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        if (bind(m_socket, reinterpret_cast<sockaddr*>(&source), sizeof(source)) != 0 ||
            connect(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
            close(m_socket);
            throw std::runtime_error("cannot connect");
        }
        const timeval patience{.tv_sec = 30, .tv_usec = 0};
        setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof(patience));
    }
    ~Peer() { close(m_socket); }
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    int Socket() const { return m_socket; }

    /// False once the server has hung up.
    bool Send(std::string_view text) { return send(m_socket, text.data(), text.size(), MSG_NOSIGNAL) >= 0; }

    /// Whether the server has hung up within `patience`, with nothing said.
    bool HungUp(std::chrono::milliseconds patience) {
        pollfd wait{.fd = m_socket, .events = POLLIN, .revents = 0};
        std::array<char, 1> byte{};
        return poll(&wait, 1, static_cast<int>(patience.count())) == 1 && recv(m_socket, byte.data(), 1, 0) <= 0;
    }

    /// Whether the server has begun to answer within `patience`; reads nothing.
    bool Replying(std::chrono::milliseconds patience) {
        pollfd wait{.fd = m_socket, .events = POLLIN, .revents = 0};
        return poll(&wait, 1, static_cast<int>(patience.count())) == 1;
    }

    /// Everything until the server hangs up, or 30 s pass.
    std::string Receive() {
        std::string reply;
        std::array<char, 4096> buffer{};
        for (ssize_t count; (count = recv(m_socket, buffer.data(), buffer.size(), 0)) > 0;)
            reply.append(buffer.data(), count);
        return reply;
    }

private:
    int m_socket;
};

/// The reply's error, or "ticket".
std::string LogIn(Peer& peer, std::string_view login = kLogin) {
    peer.Send(fmt::format("POST /login HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}", login.size(), login));
    const std::string reply = peer.Receive();
    const Json body = Json::Parse(reply.substr(std::min(reply.size(), reply.find("\r\n\r\n") + 4))).value_or(Json());
    return body.Find("data") ? "ticket" : body.Text("error");
}

/// What a refusal says, as "error: message (N s)", N being how long the client is asked to wait.
std::string Told(const std::string& reply) {
    const Json json = Json::Parse(reply).value_or(Json());
    const Json* retryAfter = json.Find("retryAfter");
    return fmt::format("{}: {} ({} s)", json.Text("error"), json.Text("message"),
                       retryAfter ? retryAfter->Dump() : "0");
}

/// What the game's own client hears of a login.
std::string ToldTheGame(const std::string& url, std::string_view login = kLogin, const std::string& certificate = "") {
    return Told(HttpTransport(url, certificate).Send({"login", "", std::string(login)}).get());
}

constexpr std::string_view kBusy = "ServiceUnavailable: The server is busy. Try again later. (5 s)";

/// What the game's own client hears of a login once the server has seen connections go that held its memory, trying
/// again as the game does, for up to 5 s.
std::string ToldTheGameOnceThereIsRoom(const std::string& url, const std::string& certificate = "") {
    std::string told;
    for (int tries = 0; tries < 50; ++tries) {
        told = HttpTransport(url, certificate).Send({"login", "", std::string(kLogin)}).get();
        if (told.find("retryAfter") == std::string::npos) break;
        std::this_thread::sleep_for(100ms);
    }
    return told;
}

/// Lowers the soft limit of this process's open files, for as long as it lives.
class FileLimit {
public:
    explicit FileLimit(rlim_t files) {
        getrlimit(RLIMIT_NOFILE, &m_was);
        const rlimit lowered{.rlim_cur = std::min(files, m_was.rlim_max), .rlim_max = m_was.rlim_max};
        setrlimit(RLIMIT_NOFILE, &lowered);
    }
    ~FileLimit() { setrlimit(RLIMIT_NOFILE, &m_was); }
    FileLimit(const FileLimit&) = delete;
    FileLimit& operator=(const FileLimit&) = delete;

    rlim_t Hard() const { return m_was.rlim_max; }

private:
    rlimit m_was{};
};

TEST_F(HttpServerTest, ALoginGetsThroughWhileManyClientsSendTheirRequestsALineAtATime) {
    constexpr int kSlowClients = 200;
    // The slow clients give up by themselves after this many lines, half a second apart.
    constexpr int kMostLines = 90;
    const BackendProcess server(m_folder / "server", "--connections-per-address 250");
    std::vector<std::unique_ptr<Peer>> slow;
    for (int i = 0; i < kSlowClients; ++i) {
        slow.push_back(std::make_unique<Peer>(PortOf(server)));
        slow.back()->Send("POST /login HTTP/1.1\r\nHost: 127.0.0.1\r\n");
    }
    std::atomic<bool> loggedIn = false, gaveUp = false;
    std::thread trickle([&] {
        for (int line = 0; line < kMostLines && !loggedIn; ++line) {
            for (const auto& peer : slow) peer->Send(fmt::format("X-Line-{}: still here\r\n", line));
            std::this_thread::sleep_for(500ms);
        }
        gaveUp = !loggedIn;
    });

    httplib::Client client("127.0.0.1", PortOf(server));
    client.set_read_timeout(30s);
    const auto result = client.Post("/login", std::string(kLogin), "application/json");
    loggedIn = true;
    const bool whileTheyHung = !gaveUp;
    trickle.join();

    ASSERT_TRUE(result) << httplib::to_string(result.error());
    EXPECT_THAT(result->body, testing::HasSubstr("ticket"));
    EXPECT_TRUE(whileTheyHung) << "the login waited for the slow clients to give up";
}

TEST_F(HttpServerTest, MoreSlowClientsThanTheStartingFileLimitLeaveRoomForALogin) {
    // More than the library would take by itself, and more than the server's files at its start.
    constexpr rlim_t kAddresses = 12, kEach = 100;
    std::optional<BackendProcess> server;
    {
        const FileLimit lowered(256);
        if (lowered.Hard() < 2 * kAddresses * kEach) GTEST_SKIP() << "too few files may be open";
        server.emplace(m_folder / "server", "--connections-per-address 200");
    }
    std::vector<std::unique_ptr<Peer>> slow;
    for (rlim_t i = 0; i < kAddresses * kEach; ++i) {
        slow.push_back(std::make_unique<Peer>(PortOf(*server), fmt::format("127.0.1.{}", 1 + i / kEach).c_str()));
        slow.back()->Send("POST /login HTTP/1.1\r\n");
    }
    httplib::Client client("127.0.0.1", PortOf(*server));
    client.set_read_timeout(5s);
    const auto result = client.Post("/login", std::string(kLogin), "application/json");
    ASSERT_TRUE(result) << httplib::to_string(result.error());
    EXPECT_THAT(result->body, testing::HasSubstr("ticket"));
}

TEST_F(HttpServerTest, AHeadOrABodyThatTricklesInIsHungUpOnAtItsDeadline) {
    const BackendProcess server(m_folder / "server", "--head-seconds 1 --request-seconds 2");
    struct Case {
        std::string start, piece;
        std::chrono::milliseconds deadline;
    };
    const Case kCases[] = {
        {"POST /login HTTP/1.1\r\n", "X-Line: still here\r\n", 1s},
        {"POST /login HTTP/1.1\r\nContent-Length: 100000\r\n\r\n{", "          ", 2s},
    };
    for (const Case& given : kCases) {
        Peer slow(PortOf(server));
        slow.Send(given.start);
        // A piece every tenth of a second keeps it from being idle, for up to 5 s.
        const auto start = std::chrono::steady_clock::now();
        bool hungUp = false;
        for (int piece = 0; piece < 50 && !hungUp; ++piece) {
            slow.Send(given.piece);
            hungUp = slow.HungUp(100ms);
        }
        EXPECT_TRUE(hungUp) << given.start;
        EXPECT_GE(std::chrono::steady_clock::now() - start, given.deadline - 100ms) << given.start;
    }
    Peer prompt(PortOf(server));
    EXPECT_EQ(LogIn(prompt), "ticket");
}

TEST_F(HttpServerTest, WhatOneAddressHoldsOrGuessesKeepsNoCallOfItsOwnOrAnothersOut) {
    const BackendProcess server(m_folder / "server", "--connections-per-address 3 --failed-logins-per-minute 2");
    // Three that hold what they began: a fourth comes in, and the oldest of them goes.
    std::vector<std::unique_ptr<Peer>> held;
    for (int i = 0; i < 3; ++i) {
        held.push_back(std::make_unique<Peer>(PortOf(server)));
        held.back()->Send("POST /login HTTP/1.1\r\n");
    }
    Peer fourth(PortOf(server));
    EXPECT_EQ(LogIn(fourth), "ticket");
    // Its request was still coming: it hears why it goes.
    const std::string closed = held.front()->Receive();
    EXPECT_THAT(closed, testing::StartsWith("HTTP/1.1 503"));
    EXPECT_EQ(Told(closed.substr(std::min(closed.size(), closed.find("\r\n\r\n") + 4))), kBusy);
    EXPECT_FALSE(held.back()->HungUp(100ms));

    constexpr std::string_view kGuess = R"({"kind":"custom","secret":"guess","titleId":"T","createAccount":false})";
    const std::tuple<const char*, std::string_view, std::string> kLogins[] = {
        {"127.0.0.2", kGuess, "AccountNotFound"},
        {"127.0.0.2", kGuess, "AccountNotFound"},
        {"127.0.0.2", kGuess, "ServiceUnavailable"},
        {"127.0.0.2", kLogin, "ticket"},
        {"127.0.0.2", kLogin, "ticket"},
        {"127.0.0.3", kGuess, "AccountNotFound"}};
    for (const auto& [from, login, expected] : kLogins) {
        Peer peer(PortOf(server), from);
        EXPECT_EQ(LogIn(peer, login), expected) << from << " " << login;
    }
}

TEST_F(HttpServerTest, PastTheConnectionsMemoryNewOnesAreToldTheServerIsBusyAndTheOldServed) {
    // A megabyte: fourteen connections' buffers, and room for their bodies.
    const BackendProcess server(m_folder / "server", "--connection-megabytes 1 --connections-per-address 0");
    const std::string start = fmt::format("POST /login HTTP/1.1\r\nContent-Length: {}\r\n", kLogin.size());
    std::vector<std::unique_ptr<Peer>> held;
    for (int i = 0; i < 14; ++i) {
        held.push_back(std::make_unique<Peer>(PortOf(server)));
        held.back()->Send(start);
    }
    // Each new one is closed at once, and the server's own words reach the game before the hang-up, however soon it
    // hangs up: a reset would lose one in a hundred or so. Not faster than the server lets its sockets linger.
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(ToldTheGame(server.Url()), kBusy) << i;
        std::this_thread::sleep_for(2ms);
    }
    for (int i = 0; i < 8; ++i) {
        held[i]->Send(fmt::format("\r\n{}", kLogin));
        const std::string reply = held[i]->Receive();
        EXPECT_THAT(reply, testing::HasSubstr("ticket")) << i;
    }
    held.erase(held.begin(), held.begin() + 8);

    // Under half is held now, and a body of more than that finds no room.
    const std::string body = "[" + std::string(size_t{600} * 1024, ' ') + "]";
    EXPECT_EQ(ToldTheGame(server.Url(), body), kBusy);
    held.clear();
    EXPECT_THAT(ToldTheGameOnceThereIsRoom(server.Url()), testing::HasSubstr("ticket"));
}

TEST_F(HttpServerTest, OverTlsAConnectionPastTheMemoryIsHungUpOnAndTheGameTakesThatForBusy) {
    const std::string certificate = m_folder / "chain.pem", key = m_folder / "key.pem";
    WriteSelfSigned(certificate, key);
    const BackendProcess server(m_folder / "server",
                                fmt::format("--certificate '{}' --key '{}' --connection-megabytes 1 "
                                            "--connections-per-address 0",
                                            certificate, key));
    const std::string secure = "https" + server.Url().substr(server.Url().find(':'));
    std::vector<std::unique_ptr<Peer>> held;
    for (int i = 0; i < 14; ++i) held.push_back(std::make_unique<Peer>(PortOf(server)));
    // Nothing can be said before a handshake, which would cost what the server turns it away to save.
    EXPECT_EQ(ToldTheGame(secure, kLogin, certificate), "ServiceUnavailable: SSLConnection (5 s)");
    held.clear();
    EXPECT_THAT(ToldTheGameOnceThereIsRoom(secure, certificate), testing::HasSubstr("ticket"));
}

TEST_F(HttpServerTest, RepliesThatAnAddressLeavesUnreadKeepNoCallOfItsOwnOut) {
    const BackendProcess server(m_folder / "server", "--connections-per-address 3");
    Peer first(PortOf(server));
    first.Send(fmt::format("POST /login HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}", kLogin.size(), kLogin));
    const std::string reply = first.Receive();
    const Json data = *Json::Parse(reply.substr(reply.find("\r\n\r\n") + 4))->Find("data");
    // Gifts of more than the sockets on both sides hold: a reply that is not read stays with the server.
    for (int i = 0; i < 5; ++i) {
        PlayerDatabase(m_folder / "server", Durability::AgainstKills)
            .AddGift(data.Text("playerId"), Json::Object({{"title", std::string(1 << 20, 'x')}}).Dump());
    }
    constexpr std::string_view kGifts = R"({"function":"GetPushData","arguments":{}})";
    const std::string request =
        fmt::format("POST /function HTTP/1.1\r\nAuthorization: Bearer {}\r\nContent-Length: {}\r\n\r\n{}",
                    data.Text("ticket"), kGifts.size(), kGifts);

    // More than the address may have at once, each with its reply begun, and none read further.
    std::vector<std::unique_ptr<Peer>> unread;
    for (int i = 0; i < 13; ++i) {
        unread.push_back(std::make_unique<Peer>(PortOf(server)));
        unread.back()->Send(request);
        ASSERT_TRUE(unread.back()->Replying(5s)) << i;
    }
    Peer player(PortOf(server));
    EXPECT_EQ(LogIn(player), "ticket");
    // The oldest were closed for newer ones, and their replies cut short; the newest gets all of its own.
    const auto whole = [](const std::string& reply) {
        return Json::Parse(reply.substr(std::min(reply.size(), reply.find("\r\n\r\n") + 4))).has_value();
    };
    EXPECT_FALSE(whole(unread.front()->Receive()));
    EXPECT_TRUE(whole(unread.back()->Receive()));
}

TEST_F(HttpServerTest, TheProtocolAndItsLimitsHold) {
    const BackendProcess server(m_folder / "server");
    const std::string big(Call::kMostBytes + 1, ' ');
    const std::string chunked = fmt::format("{:x}\r\n{}\r\n0\r\n\r\n", big.size(), big);
    struct Case {
        std::string request;
        /// Or its first digits.
        std::string status;
        std::string error;
    };
    const Case kCases[] = {
        {"POST /time HTTP/1.1\r\nContent-Length: 2\r\n\r\n{}", "200", "InvalidTicket"},
        {"POST /login HTTP/1.1\r\nContent-Length: 1\r\n\r\n{", "200", "InvalidParams"},
        {"GET /time HTTP/1.1\r\n\r\n", "400", "InvalidParams"},
        {fmt::format("POST /login HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}", big.size(), big), "413",
         "RequestTooLarge"},
        {"POST /login HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n" + chunked, "413", "RequestTooLarge"},
        {fmt::format("POST /time HTTP/1.1\r\nX-Long: {}\r\n\r\n", std::string(size_t{40} * 1024, 'x')), "431",
         "RequestTooLarge"},
        // Those that the library answers itself, before a call begins: refused still.
        {fmt::format("POST /time HTTP/1.1\r\nX-Long: {}\r\n\r\n", std::string(size_t{64} * 1024, 'x')), "4", ""},
        {"POST /time HTTP/1.1 and more\r\n\r\n", "400", ""},
        {"POST /time HTTP/3.0\r\n\r\n", "505", ""},
    };
    for (const Case& given : kCases) {
        Peer peer(PortOf(server));
        peer.Send(given.request);
        const std::string reply = peer.Receive();
        const std::string head = given.request.substr(0, 40);
        EXPECT_THAT(reply, testing::StartsWith("HTTP/1.1 " + given.status)) << head;
        if (given.error.empty()) continue;
        const Json body = Json::Parse(reply.substr(reply.find("\r\n\r\n") + 4)).value_or(Json());
        EXPECT_EQ(body.Text("error"), given.error) << head;
        EXPECT_THAT(reply, testing::HasSubstr("Connection: close")) << head;
    }
}

TEST_F(HttpServerTest, WithACertificateItSpeaksOnlyTls) {
    const std::string certificate = m_folder / "chain.pem", key = m_folder / "key.pem";
    WriteSelfSigned(certificate, key);
    const BackendProcess server(m_folder / "server", fmt::format("--certificate '{}' --key '{}'", certificate, key));
    const std::string secure = "https" + server.Url().substr(server.Url().find(':'));
    const Call call{"time", "", "{}"};
    EXPECT_EQ(Json::Parse(HttpTransport(secure, certificate).Send(call).get()).value_or(Json()).Text("error"),
              "InvalidTicket");

    Peer plain(PortOf(server));
    plain.Send("POST /time HTTP/1.1\r\nContent-Length: 2\r\n\r\n{}");
    EXPECT_THAT(plain.Receive(), testing::Not(testing::HasSubstr("InvalidTicket")));
    EXPECT_FALSE(
        BackendProcess::RunCommand(m_folder / "other", fmt::format("--certificate '{0}' --key '{0}'", certificate)));
}

/// Whether a TLS handshake of exactly `version` with the server on `port` completes.
bool Handshakes(int port, int version) {
    const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
    SSL_CTX_set_min_proto_version(context.get(), version);
    SSL_CTX_set_max_proto_version(context.get(), version);
    // Without this the library itself would not offer the old versions.
    SSL_CTX_set_security_level(context.get(), 0);
    const std::unique_ptr<SSL, decltype(&SSL_free)> tls(SSL_new(context.get()), SSL_free);
    Peer peer(port);
    SSL_set_fd(tls.get(), peer.Socket());
    return SSL_connect(tls.get()) == 1;
}

TEST_F(HttpServerTest, OnlyTls12AndLaterAreSpoken) {
    const std::string certificate = m_folder / "chain.pem", key = m_folder / "key.pem";
    WriteSelfSigned(certificate, key);
    const BackendProcess server(m_folder / "server", fmt::format("--certificate '{}' --key '{}'", certificate, key));
    for (const auto& [version, spoken] :
         {std::pair{TLS1_VERSION, false}, {TLS1_1_VERSION, false}, {TLS1_2_VERSION, true}, {TLS1_3_VERSION, true}})
        EXPECT_EQ(Handshakes(PortOf(server), version), spoken) << std::hex << version;
}

TEST_F(HttpServerTest, ANumberOutOfItsRangeIsRefusedWithAClearMessage) {
    const std::filesystem::path program = engine::Resources::ShippedFolder() / "standfast-backend";
    for (const std::string option :
         {"--logins-per-minute -1", "--accounts-per-hour -1", "--connections-per-address -1",
          "--connection-megabytes -1", "--request-seconds 4294967295", "--head-seconds 86401",
          "gift --player 0123456789abcdef --title Hi --item 100 -5",
          // A version that is no version would let every game through.
          "--minimum-version 1.x", "--minimum-version -1", "--minimum-version 1.2.3.4", "--minimum-version ''"}) {
        // Refused, it never serves: the time limit only ends a server that took the option.
        const std::string command =
            fmt::format("timeout 10 '{}' --data-dir '{}' --port 0 {} 2>&1 | grep -qE 'not in range|is not a version'",
                        program.string(), (m_folder / "server").string(), option);
        EXPECT_EQ(std::system(command.c_str()), 0) << option;
    }
}

// As `--data-dir "$FOLDER"` with a variable that is not set: it would serve, and lose every player when it stops.
TEST_F(HttpServerTest, AnEmptyFolderIsRefusedRatherThanServedFromMemory) {
    const std::filesystem::path program = engine::Resources::ShippedFolder() / "standfast-backend";
    for (const std::string command : {"--port 0", "ban --player 0123456789abcdef"}) {
        const std::string line =
            fmt::format("timeout 10 '{}' --data-dir '' {} 2>&1 | grep -q 'name a folder'", program.string(), command);
        EXPECT_EQ(std::system(line.c_str()), 0) << command;
    }
}

TEST_F(HttpServerTest, GiftAndBanRefuseAFolderWithoutADatabase) {
    const std::filesystem::path misspelt = m_folder / "srever";
    EXPECT_FALSE(BackendProcess::RunCommand(misspelt, "ban --player 0123456789abcdef"));
    EXPECT_FALSE(BackendProcess::RunCommand(misspelt, "gift --player 0123456789abcdef --title Hi --item 100 5"));
    EXPECT_FALSE(std::filesystem::exists(misspelt));

    // An empty file of that name, left by a copy that failed, is not made into one either.
    const std::filesystem::path emptied = m_folder / "emptied";
    std::filesystem::create_directories(emptied);
    std::ofstream(emptied / "backend.db").flush();
    EXPECT_FALSE(BackendProcess::RunCommand(emptied, "ban --player 0123456789abcdef"));
    EXPECT_FALSE(BackendProcess::RunCommand(emptied, "gift --player 0123456789abcdef --title Hi --item 100 5"));
    EXPECT_EQ(std::filesystem::file_size(emptied / "backend.db"), 0);
}

} // namespace
} // namespace services
