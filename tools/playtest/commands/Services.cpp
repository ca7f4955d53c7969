// Commands for the outside services.

#include "services/Services.h"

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

} // namespace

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
