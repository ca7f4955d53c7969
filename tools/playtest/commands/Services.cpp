// Commands for the outside services.

#include "services/Services.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <regex>
#include <thread>

#include "account/Account.h"
#include "app/NetworkBase.h"
#include "engine/crypto/Digest.h"
#include "engine/json/Serialize.h"
#include "online/Request.h"
#include "playtest/Command.h"
#include "services/ads/HouseAds.h"
#include "services/backend/PushData.h"
#include "services/backend/server/PlayerDatabase.h"

namespace playtest {

using namespace engine;
using namespace services;

namespace {

void SetFailure(AdNetwork& network, const std::string& word) {
    static const std::map<std::string, HouseAds::Failure> kFailures{{"ready", HouseAds::Failure::None},
                                                                    {"empty", HouseAds::Failure::ToLoad},
                                                                    {"broken", HouseAds::Failure::ToShow}};
    if (!kFailures.contains(word)) Fail("an ad service is ready, empty or broken");
    dynamic_cast<HouseAds&>(network).failure = kFailures.at(word);
}

constexpr int kGiftIdBytes = 8;

/// The backend inside the game, beside it, as the server's own commands open it.
PlayerDatabase OwnBackend(const Driver& driver) {
    if (!driver.GetOptions().backend.empty()) Fail("gifts are queued only on the game's own backend");
    if (game::GameManager::ACCOUNT::BackendPlayerID().empty()) Fail("the game has not logged in yet");
    return PlayerDatabase(driver.GetOptions().dataDir, Durability::AgainstKills);
}

/// Slow clients of the backend beside the game: each holds a connection open and sends the head of a request a line a
/// second, never its end.
class SlowClients {
public:
    SlowClients() = default;
    ~SlowClients() { Disperse(); }
    SlowClients(const SlowClients&) = delete;
    SlowClients& operator=(const SlowClients&) = delete;

    /// Until each is held: one that the backend turns away, while a call of the game still holds its room, connects
    /// again.
    void Connect(const std::string& url, int count) {
        Disperse();
        std::smatch parts;
        if (!std::regex_match(url, parts, std::regex(R"(http://(127\.[0-9.]+):([0-9]+)/?)")))
            Fail("slow clients reach only a backend of this machine, over plain HTTP");
        m_address = {.sin_family = AF_INET, .sin_port = htons(std::stoi(parts[2])), .sin_addr = {}};
        inet_pton(AF_INET, parts[1].str().c_str(), &m_address.sin_addr);
        for (int i = 0; i < count; ++i) m_sockets.push_back(Arrive());
        // A socket held hears nothing for as long as its head is not whole.
        constexpr int kMostRounds = 100, kQuietMilliseconds = 200;
        for (int round = 0;; ++round) {
            std::vector<pollfd> waits;
            for (const int peer : m_sockets) waits.push_back({.fd = peer, .events = POLLIN, .revents = 0});
            if (poll(waits.data(), waits.size(), kQuietMilliseconds) == 0) break;
            if (round == kMostRounds) Fail("the backend turns slow clients away");
            for (size_t i = 0; i < waits.size(); ++i) {
                if (waits[i].revents == 0) continue;
                close(m_sockets[i]);
                m_sockets[i] = Arrive();
            }
        }
        m_stopping = false;
        m_thread = std::thread([this] {
            std::unique_lock lock(m_mutex);
            while (!m_changed.wait_for(lock, std::chrono::seconds(1), [this] { return m_stopping; }))
                for (const int peer : m_sockets) Say(peer, "X-Still: here\r\n");
        });
    }

    void Disperse() {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_changed.notify_one();
        if (m_thread.joinable()) m_thread.join();
        for (const int peer : std::exchange(m_sockets, {})) close(peer);
    }

private:
    static void Say(int peer, std::string_view line) { send(peer, line.data(), line.size(), MSG_NOSIGNAL); }

    /// A new connection, its head begun.
    int Arrive() {
        const int peer = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (peer < 0) Fail("no socket for a slow client");
        if (connect(peer, reinterpret_cast<sockaddr*>(&m_address), sizeof(m_address)) != 0) {
            close(peer);
            Fail("a slow client cannot reach the backend");
        }
        Say(peer, "POST /login HTTP/1.1\r\n");
        return peer;
    }

    sockaddr_in m_address{};
    std::vector<int> m_sockets;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace

// slow clients N: N clients hold connections to the backend of --backend, each sending the head of a request a line
// a second and never its end, until the next such command; "slow clients 0" lets them go.
COMMAND("slow clients") {
    static SlowClients clients;
    const int count = args.Integer();
    if (count < 0) Fail("no fewer than 0 slow clients");
    if (driver.GetOptions().backend.empty()) Fail("slow clients reach only a backend beside the game (--backend)");
    clients.Connect(driver.GetOptions().backend, count);
    return true;
}

COMMAND("network up") {
    driver.SetNetwork(true);
    return true;
}

COMMAND("network down") {
    driver.SetNetwork(false);
    return true;
}

// network one-way: requests reach the backend, and its replies are lost on the way back.
COMMAND("network one-way") {
    driver.SetNetwork(true, true);
    return true;
}

// network busy: logins are turned away as by a backend too busy to take them, which says when to try again.
COMMAND("network busy") {
    driver.SetNetwork(true, false, true);
    return true;
}

// push [ID COUNT]: asks the backend for the player's gifts, as the lobby does when it is entered. With ID COUNT a gift
// of that grant is first queued on the game's own backend, as standfast-backend's command does.
COMMAND("push") {
    if (!args.AtEnd()) {
        PushData gift{.uniqueIndex = SecureRandomHex(kGiftIdBytes), .title = "A gift"};
        gift.listPlayer = {game::GameManager::ACCOUNT::BackendPlayerID()};
        const int id = args.Integer();
        gift.listItem.push_back({id, args.Integer()});
        OwnBackend(driver).AddGift(gift.listPlayer.front(), ToJson(gift));
    }
    game::Request::GetPushData();
    return true;
}

// gifts: how many gifts wait for the player on the game's own backend.
COMMAND("gifts") {
    return OwnBackend(driver).ReadGifts(game::GameManager::ACCOUNT::BackendPlayerID()).size();
}

// ban [lift]: bars the present player from the game's own backend, as its operators would, or lifts that.
COMMAND("ban") {
    const bool lift = args.Flag("lift");
    PlayerDatabase(driver.GetOptions().dataDir, Durability::AgainstKills)
        .SetBanned(game::GameManager::ACCOUNT::BackendPlayerID(), !lift);
    return true;
}

// link: asks to link the platform's account, as the settings do.
COMMAND("link") {
    game::Request::Link({});
    return true;
}

// online: whether the game takes itself to be connected.
COMMAND("online") {
    return game::NetworkBase::isConnect();
}

// until online [S]: until the game takes itself to be connected.
COMMAND("until online") {
    driver.RunUntil([] { return game::NetworkBase::isConnect(); }, args.NumberOr(Driver::kPatience), "the connection");
    return true;
}

// ads FIRST FALLBACK: each service is "ready", "empty" (has no ad) or "broken" (its ad fails to show), until a restart.
COMMAND("ads") {
    SetFailure(*Services::Get().ads, args.Word());
    SetFailure(*Services::Get().mediation, args.Word());
    return true;
}

} // namespace playtest
