// Commands for the outside services.

#include "services/Services.h"

#include "account/Account.h"
#include "backend/NetworkBase.h"
#include "backend/Request.h"
#include "playtest/Command.h"
#include "services/ads/HouseAds.h"
#include "services/backend/server/PlayerDatabase.h"

namespace playtest {

using namespace services;

namespace {

void SetFailure(AdNetwork& network, const std::string& word) {
    static const std::map<std::string, HouseAds::Failure> kFailures{{"ready", HouseAds::Failure::None},
                                                                    {"empty", HouseAds::Failure::ToLoad},
                                                                    {"broken", HouseAds::Failure::ToShow}};
    if (!kFailures.contains(word)) Fail("an ad service is ready, empty or broken");
    dynamic_cast<HouseAds&>(network).failure = kFailures.at(word);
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
