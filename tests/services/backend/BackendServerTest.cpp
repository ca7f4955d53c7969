/*
 * Tests the game backend in process, by handing calls to the server object and parsing its JSON
 * replies. A login turns an identity into a ticket, and the other operations find their player
 * through that ticket. The server keeps players, entries and gifts in a folder, which some tests
 * also open directly through PlayerDatabase to ban players, add gifts or write oversized data.
 * Time comes from the test clock, so skipping it moves ticket lifetimes and rate limits. Tests of
 * refused calls often compare the stored data before and after.
 */
#include "services/backend/server/BackendServer.h"

#include <sqlite3.h>

#include "data/TableManager.h"
#include "engine/content/Resources.h"
#include "services/backend/server/UploadBounds.h"
#include "support/EngineTest.h"

namespace services {
namespace {

using namespace engine;

// As platform secrets these have a form that the server accepts. One such as "guessed" gives
// InvalidPlatformToken instead of AccountNotFound.
const std::string kCodeA(64, 'a'), kCodeB(64, 'b');

class BackendServerTest : public EngineTest {
protected:
    Json Send(const std::string& operation, const std::string& ticket, const std::string& body) {
        return *Json::Parse(m_server.Serve({operation, ticket, body}));
    }
    // Creates the player at the first use of a secret and finds the same one afterwards. With
    // create false an unknown secret is an error, which shows whether an account exists without
    // making one.
    Json Login(const std::string& kind, const std::string& secret, bool create = true) {
        return Send("login", "", Identity(kind, secret).Set("createAccount", create).Dump());
    }
    // The same secret gives a further ticket for the same player, so tests call this again to get
    // a second session. The data is read unchecked: use it just where the login must succeed.
    std::string Guest(const std::string& secret) { return Login("custom", secret).Find("data")->Text("ticket"); }
    Json Link(const std::string& ticket, const std::string& code, bool force) {
        return Send("link", ticket, Identity("platform", code).Set("force", force).Dump());
    }
    Json Run(const std::string& ticket, const std::string& function, const std::string& arguments = "{}") {
        // The arguments are spliced in as raw text, so a test can also send broken JSON; a stray
        // "{" spoils the whole body, not just the arguments.
        return Send("function", ticket, fmt::format(R"({{"function":"{}","arguments":{}}})", function, arguments));
    }
    std::string Value(const Json& reply) { return reply.Find("data")->Find("value")->Dump(); }
    /// The value, or the error.
    std::string Outcome(const Json& reply) { return reply.Find("data") ? Value(reply) : reply.Text("error"); }
    // The player's entries as one text, so that two snapshots can be compared to prove that a
    // refused call changed nothing.
    std::string Stored(const std::string& ticket) { return Value(Run(ticket, "GetUserAllData")); }

    static Json Identity(const std::string& kind, const std::string& secret) {
        return Json::Object({{"kind", kind}, {"secret", secret}, {"titleId", "TITLE"}});
    }
    static std::string PlayerOf(const Json& reply) { return reply.Find("data")->Text("playerId"); }

    // Limits that are not named here keep the server's defaults. The clock is asked anew at each
    // use, so a Skip in a test takes effect on the running server.
    BackendServer m_server{
        {.folder = m_folder / "server", .minimumVersion = "1.10.0", .now = [this] { return m_clock->SystemDate(); }}};
};

TEST_F(BackendServerTest, LoginsFindTheirPlayerOrSayWhyNot) {
    const std::string player = PlayerOf(Login("custom", kCodeA));
    EXPECT_EQ(PlayerOf(Login("custom", kCodeA, false)), player);
    // The kind is part of the identity: a secret known as a custom login finds nobody as a
    // platform login.
    EXPECT_EQ(Login("platform", kCodeA, false).Text("error"), "AccountNotFound");
    EXPECT_EQ(Login("platform", "guessed").Text("error"), "InvalidPlatformToken");
    EXPECT_EQ(Login("custom", "").Text("error"), "InvalidParams");
}

TEST_F(BackendServerTest, SecretsAndTicketsAreNotStored) {
    const std::string ticket = Guest("MYGUESTSECRET");
    // The files are searched as raw bytes while the server still has them open, so the key file
    // and whatever the database keeps beside its main file are covered too.
    for (const auto& file : std::filesystem::directory_iterator(m_folder / "server")) {
        const std::string bytes = ResourceFile{"", file.path()}.Read();
        EXPECT_EQ(bytes.find("MYGUESTSECRET"), bytes.npos);
        EXPECT_EQ(bytes.find(ticket), bytes.npos);
    }
}

TEST_F(BackendServerTest, ACallNeedsALiveTicket) {
    const std::string ticket = Guest("one");
    EXPECT_EQ(Run("", "GetUserAllData").Text("error"), "InvalidTicket");
    // Without one the body is not even read: were it, these would be refused as no JSON.
    for (const char* operation : {"time", "link", "function", "none"})
        EXPECT_EQ(Send(operation, "", "{").Text("error"), "InvalidTicket") << operation;
    EXPECT_EQ(Send("time", ticket, "{}").Find("data")->Text("time"), "2026-03-05 12:00:00");
    // Skips exactly the lifetime, so the ticket must already be over at its last moment and not
    // just after it.
    Skip(Tickets::kLifetime);
    EXPECT_EQ(Send("time", ticket, "{}").Text("error"), "InvalidTicket");
}

TEST_F(BackendServerTest, NoNumberOfLoginsEndsATicket) {
    const std::string other = Guest("other");
    // Ten devices of one player online at once, and a crowd of others that log in over and over.
    std::vector<std::string> mine;
    for (int i = 0; i < 10; ++i) mine.push_back(Guest("mine"));
    // Thirty names log in ten times each, which mixes new players with returning ones. None of
    // these logins may push out a ticket that was given before.
    for (int i = 0; i < 300; ++i) Guest(fmt::format("crowd-{}", i % 30));
    for (const std::string& ticket : mine) EXPECT_TRUE(Send("time", ticket, "{}").Find("data")) << ticket;
    EXPECT_TRUE(Send("time", other, "{}").Find("data"));
}

TEST_F(BackendServerTest, ATicketIsTheServersOwnWhole) {
    const std::string ticket = Guest("one"), another = Guest("two");
    const std::string player = PlayerOf(Login("custom", "one")), intruder = PlayerOf(Login("custom", "two"));
    // Its restart ends no ticket: the key stays in the folder, for its owner alone.
    BackendServer restarted({.folder = m_folder / "server", .now = [this] { return m_clock->SystemDate(); }});
    EXPECT_TRUE(Json::Parse(restarted.Serve({"time", ticket, "{}"}))->Find("data"));
    const auto key = std::filesystem::status(m_folder / "server" / "tickets.key").permissions();
    EXPECT_EQ(key & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none);

    // A server with another folder has another key, so a ticket from the first means nothing to
    // it.
    BackendServer elsewhere({.folder = m_folder / "elsewhere", .now = [this] { return m_clock->SystemDate(); }});
    EXPECT_EQ(Json::Parse(elsewhere.Serve({"time", ticket, "{}"}))->Text("error"), "InvalidTicket");

    // A ticket begins with the player's id, followed by a dot and the time it ends. The changes
    // below put another player's id in front, alter the first digit of that time, and alter the
    // last character of the whole. Appending or cutting a character must fail as well, so no part
    // of a ticket is left unchecked.
    std::string renamed = another;
    renamed.replace(0, intruder.size(), player);
    std::string longer = ticket;
    const size_t expiry = longer.find('.') + 1;
    longer[expiry] = longer[expiry] == '9' ? '8' : '9';
    std::string forged = ticket;
    forged.back() = forged.back() == '0' ? '1' : '0';
    for (const std::string& altered : {renamed, longer, forged, ticket + "0", ticket.substr(1), std::string("...")})
        EXPECT_EQ(Send("time", altered, "{}").Text("error"), "InvalidTicket") << altered;
    EXPECT_TRUE(Send("time", ticket, "{}").Find("data"));
}

TEST_F(BackendServerTest, ABanEndsThePlayersTicketsForGood) {
    const std::string player = PlayerOf(Login("custom", "one"));
    const std::string before = Guest("one"), bystander = Guest("two");
    // The ban is written through a second connection while the server runs, so the server has to
    // look at the stored player at each call and may not rely on what it knew at the login.
    PlayerDatabase(m_folder / "server", Durability::AgainstKills).SetBanned(player, true);
    EXPECT_EQ(Send("time", before, "{}").Text("error"), "AccountBanned");
    EXPECT_EQ(Login("custom", "one").Text("error"), "AccountBanned");
    PlayerDatabase(m_folder / "server", Durability::AgainstKills).SetBanned(player, false);
    // Lifting the ban lets the player log in again but does not revive old tickets. The error
    // changes from AccountBanned to InvalidTicket, and just a ticket from a new login works.
    EXPECT_EQ(Send("time", before, "{}").Text("error"), "InvalidTicket");
    EXPECT_TRUE(Send("time", Guest("one"), "{}").Find("data"));
    EXPECT_TRUE(Send("time", bystander, "{}").Find("data"));
}

TEST_F(BackendServerTest, AFileOfAnOlderServerKeepsItsPlayersAndBans) {
    const std::filesystem::path folder = m_folder / "older";
    // Opens a server for each call and closes it after the reply. This leaves the file free to be
    // altered below, and makes the next call open it as a newly started server would.
    const auto serve = [&](const Call& call) {
        BackendServer server({.folder = folder, .now = [this] { return m_clock->SystemDate(); }});
        return *Json::Parse(server.Serve(call));
    };
    const auto login = [&](const std::string& secret) {
        return serve({"login", "", Identity("custom", secret).Set("createAccount", true).Dump()});
    };
    const std::string ticket = login("kept").Find("data")->Text("ticket");
    serve({"function", ticket, R"({"function":"ApplyQuestDay","arguments":{"questDay":7}})"});
    PlayerDatabase(folder, Durability::AgainstKills).SetBanned(PlayerOf(login("barred")), true);
    // Before tickets had generations, the players had none.
    sqlite3* file = nullptr;
    ASSERT_EQ(sqlite3_open((folder / "backend.db").c_str(), &file), SQLITE_OK);
    // Takes the file back to its older layout. The next server has to add the column itself while
    // it keeps the stored quest day and the ban.
    EXPECT_EQ(sqlite3_exec(file, "ALTER TABLE players DROP COLUMN generation", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(file);

    const std::string again = login("kept").Find("data")->Text("ticket");
    EXPECT_EQ(Value(serve({"function", again, R"({"function":"GetUserAllData","arguments":{}})"})),
              R"({"Data":{"questDay":{"Value":"7"}}})");
    EXPECT_EQ(login("barred").Text("error"), "AccountBanned");
}

TEST_F(BackendServerTest, WhatAFloodSpendsIsLimitedForEachAddressAndAPlayersLoginsAreNot) {
    // Both limits refill evenly instead of all at once. Three failures a minute give one back
    // every 60 / 3 = 20 seconds, and two accounts an hour give one back every 3600 / 2 = 1800
    // seconds; these are the waits that the refusals below name.
    BackendServer server({.folder = m_folder / "limited",
                          .now = [this] { return m_clock->SystemDate(); },
                          .failedLogins = {.count = 3, .period = Span::FromMinutes(1)},
                          .accounts = {.count = 2, .period = Span::FromHours(1)}});
    // Gives "ticket" for a success, otherwise the error, with the seconds to wait if the reply
    // names them, such as "ServiceUnavailable in 20".
    const auto login = [&](const std::string& from, const std::string& secret, bool create = true,
                           const std::string& kind = "custom") {
        const std::string body = Identity(kind, secret).Set("createAccount", create).Dump();
        const Json reply = *Json::Parse(server.Serve({"login", "", body}, from));
        if (reply.Find("data")) return std::string("ticket");
        const Json* retryAfter = reply.Find("retryAfter");
        return reply.Text("error") + (retryAfter ? fmt::format(" in {}", retryAfter->Dump()) : "");
    };
    struct Case {
        std::string from, secret;
        bool create;
        std::string result;
        std::string kind = "custom";
    };
    const Case kCases[] = {
        // Two new accounts an hour from one address, the third waits; the two log in as often as they like.
        {"10.0.0.1", "one", true, "ticket"},
        {"10.0.0.1", "two", true, "ticket"},
        {"10.0.0.1", "three", true, "ServiceUnavailable in 1800"},
        {"10.0.0.2", "three", true, "ticket"},
        {"", "four", true, "ticket"},
        // A stranger at the same address guesses: three failures a minute, then even the guesses wait.
        {"10.0.0.1", "guess", false, "AccountNotFound"},
        {"10.0.0.1", "", false, "InvalidParams"},
        {"10.0.0.1", "guess", false, "AccountNotFound"},
        {"10.0.0.1", "guess", false, "ServiceUnavailable in 20"},
        {"10.0.0.1", "", false, "ServiceUnavailable in 20"},
        {"10.0.0.2", "guess", false, "AccountNotFound"},
        {"10.0.0.2", "guess", false, "AccountNotFound"},
        {"10.0.0.2", "guess", false, "AccountNotFound"},
        {"10.0.0.2", "guess", false, "ServiceUnavailable in 20"},
        // A new player of a platform asks first whether they have an account: that is no guess, and waits for none.
        {"10.0.0.2", kCodeA, false, "AccountNotFound", "platform"},
        {"10.0.0.2", kCodeA, true, "ticket", "platform"},
        {"10.0.0.2", "guessed", false, "ServiceUnavailable in 20", "platform"},
    };
    for (const Case& given : kCases) {
        EXPECT_EQ(login(given.from, given.secret, given.create, given.kind), given.result)
            << given.from << " " << given.secret;
    }
    // This address has used up both its failures and its accounts by now, and still its two known
    // players get in each time, whether or not they ask for an account to be created.
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(login("10.0.0.1", "one"), "ticket") << i;
        ASSERT_EQ(login("10.0.0.1", "two", false), "ticket") << i;
    }
    // What is no login spends the failed logins too, and one too large to be a login is refused unread.
    for (const char* error : {"InvalidParams", "RequestTooLarge", "InvalidParams", "ServiceUnavailable"}) {
        const std::string body = std::string(error) == "RequestTooLarge" ? std::string(5000, '[') : "{";
        EXPECT_EQ(Json::Parse(server.Serve({"login", "", body}, "10.0.0.4"))->Text("error"), error);
    }
    EXPECT_EQ(login("10.0.0.4", "guess", false), "ServiceUnavailable in 20");

    // A third of the minute gives a failure back, and half an hour an account.
    Skip(Span::FromSeconds(20));
    // The 20 seconds gave back a single failure: the first guess is answered again, and the next
    // one waits for another 20.
    EXPECT_EQ(login("10.0.0.1", "guess", false), "AccountNotFound");
    EXPECT_EQ(login("10.0.0.1", "guess", false), "ServiceUnavailable in 20");
    Skip(Span::FromMinutes(30));
    EXPECT_EQ(login("10.0.0.1", "three"), "ticket");
}

TEST_F(BackendServerTest, FortyNewPlayersBehindOneAddressStartAndStartAgain) {
    // A school, a shop or a carrier: with the server's own limits.
    for (const bool create : {true, false}) {
        for (int i = 0; i < 40; ++i) {
            const std::string body = Identity("custom", fmt::format("pupil-{}", i)).Set("createAccount", create).Dump();
            const Json reply = *Json::Parse(m_server.Serve({"login", "", body}, "10.0.0.1"));
            ASSERT_TRUE(reply.Find("data")) << i << " " << reply.Dump();
        }
    }
}

TEST_F(BackendServerTest, ALinkIsTakenOverOnlyByForce) {
    const std::string first = Guest("one"), second = Guest("two");
    EXPECT_TRUE(Link(first, kCodeA, false).Find("data"));
    // Repeating a link that already exists succeeds, so a game that missed the reply may send it
    // again. A player holds one platform identity, and an identity belongs to one player; each
    // conflict has its own error.
    EXPECT_TRUE(Link(first, kCodeA, false).Find("data"));
    EXPECT_EQ(Link(first, kCodeB, false).Text("error"), "AccountAlreadyLinked");
    EXPECT_EQ(Link(second, kCodeA, false).Text("error"), "LinkedAccountAlreadyClaimed");
    EXPECT_EQ(PlayerOf(Login("platform", kCodeA, false)), PlayerOf(Login("custom", "one")));

    // Force moves the identity from the first player to the second. The first is not lost by this
    // and still logs in with the custom secret.
    EXPECT_TRUE(Link(second, kCodeA, true).Find("data"));
    EXPECT_EQ(PlayerOf(Login("platform", kCodeA, false)), PlayerOf(Login("custom", "two")));
}

TEST_F(BackendServerTest, NobodyReachesAnothersDataOrGifts) {
    const std::string victim = PlayerOf(Login("custom", "one"));
    const std::string own = Guest("one"), intruder = Guest("two");
    Run(own, "ApplyQuestDay", R"({"questDay":5})");
    PlayerDatabase(m_folder / "server", Durability::AgainstKills)
        .AddGift(victim, R"({"title":"Hello","uniqueIndex":"g1"})");

    // Names the victim in the arguments of calls made with the intruder's ticket. The server must
    // take the player from the ticket alone: the reads give the intruder's own empty data, and the
    // write lands in the intruder's entries.
    const std::string naming = fmt::format(R"({{"accountID":"{0}","playerId":"{0}","questDay":9,"ads":1}})", victim);
    EXPECT_EQ(Value(Run(intruder, "GetUserAllData", naming)), R"({"Data":{}})");
    EXPECT_EQ(Value(Run(intruder, "GetPushData", naming)), R"({"result":"0","listData":[]})");
    Run(intruder, "ApplyQuestDay", naming);
    EXPECT_EQ(Stored(intruder), R"({"Data":{"questDay":{"Value":"9"}}})");
    EXPECT_EQ(Stored(own), R"({"Data":{"questDay":{"Value":"5"}}})");

    // Gift ids are looked up among the caller's own gifts, so confirming "g1" from another account
    // leaves it where it is.
    Run(intruder, "ConfirmPushData", R"({"listUniqueIndex":["g1"]})");
    EXPECT_EQ(Value(Run(own, "GetPushData")), R"({"result":"0","listData":[{"title":"Hello","uniqueIndex":"g1"}]})");
}

TEST_F(BackendServerTest, AGiftStaysUntilTheGameConfirmsItAndGoesForGood) {
    const std::string ticket = Guest("one");
    const std::string player = PlayerOf(Login("custom", "one"));
    // Stays open beside the server's own connection, so gifts added here must be visible to the
    // next call.
    PlayerDatabase database(m_folder / "server", Durability::AgainstKills);
    database.AddGift(player, R"({"title":"First","uniqueIndex":"a"})");
    database.AddGift(player, R"({"title":"Second"})");
    const auto gifts = [&] {
        const Json reply = Run(ticket, "GetPushData");
        std::vector<std::string> ids;
        for (const Json& gift : *reply.Find("data")->Find("value")->Find("listData")->Get<Json::Array>())
            ids.push_back(gift.Text("uniqueIndex"));
        return ids;
    };

    // A reply that never arrived loses nothing, and a gift that came without an id keeps the one it was given.
    const std::vector<std::string> sent = gifts();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0], "a");
    EXPECT_EQ(sent[1].size(), 16);
    // Asking again gives the same ids. The made-up id of 16 characters has to be stored with the
    // gift, because a new one for each reply could not be confirmed later.
    EXPECT_EQ(gifts(), sent);

    // An unknown id is passed over and does not spoil the confirmation of the others.
    EXPECT_EQ(Value(Run(ticket, "ConfirmPushData", R"({"listUniqueIndex":["a","unknown"]})")), R"({"result":"0"})");
    EXPECT_THAT(gifts(), testing::ElementsAre(sent[1]));
    // The list may not be missing, has to be an array and may hold nothing but texts.
    for (const char* refused : {R"({})", R"({"listUniqueIndex":"a"})", R"({"listUniqueIndex":[1]})"})
        EXPECT_EQ(Run(ticket, "ConfirmPushData", refused).Text("error"), "InvalidParams") << refused;
    // Replayed, a confirmation drops nothing more.
    const std::string both = fmt::format(R"({{"listUniqueIndex":["a","{}"]}})", sent[1]);
    EXPECT_EQ(Value(Run(ticket, "ConfirmPushData", both)), R"({"result":"0"})");
    EXPECT_EQ(Value(Run(ticket, "ConfirmPushData", both)), R"({"result":"0"})");
    EXPECT_THAT(gifts(), testing::IsEmpty());
}

TEST_F(BackendServerTest, ABadUploadChangesNothing) {
    const std::string ticket = Guest("one");
    Run(ticket, "ApplyTalentInfo", R"({"talentLevel":2,"listTalent":"[1]"})");
    const std::string before = Stored(ticket);

    // Covers a missing field, a text in place of a number, a number above the 32-bit limit of
    // 2147483647, and a talent list whose inner JSON is cut short. The long rows of brackets must
    // be refused without exhausting the stack of the parser. The last list would be valid, but its
    // padding takes the body past the size limit, which has an error of its own.
    const std::pair<std::string, std::string> kCases[] = {
        {R"({"talentLevel":3})", "InvalidParams"},
        {R"({"talentLevel":"3","listTalent":"[2]"})", "InvalidParams"},
        {R"({"talentLevel":3000000000,"listTalent":"[2]"})", "InvalidParams"},
        {R"({"talentLevel":3,"listTalent":"[2"})", "InvalidParams"},
        {"{", "InvalidParams"},
        {std::string(1000, '[') + std::string(1000, ']'), "InvalidParams"},
        {std::string(30'000, '{'), "InvalidParams"},
        {R"({"talentLevel":3,"listTalent":"[2)" + std::string(Call::kMostBytes, ' ') + "]\"}", "RequestTooLarge"}};
    for (const auto& [arguments, error] : kCases)
        EXPECT_EQ(Run(ticket, "ApplyTalentInfo", arguments).Text("error"), error) << arguments.substr(0, 60);
    // An unknown function is no failed call: the reply has data, and the data carries a
    // scriptError.
    EXPECT_TRUE(Run(ticket, "DropEverything").Find("data")->Find("scriptError"));
    EXPECT_EQ(Stored(ticket), before);
}

TEST_F(BackendServerTest, ValuesThatNoGameSendsAreRefused) {
    const std::string ticket = Guest("one");
    // The remaining account fields at zero or empty, which are valid. A row below can thus fail
    // just for its level.
    const std::string account = R"("exp":0,"coin":0,"cash":0,"premiumCash":0,"openStory":"")";
    EXPECT_EQ(Value(Run(ticket, "ApplyAccountInfo", R"({"lv":1,)" + account + "}")), R"({"result":"0"})");
    EXPECT_EQ(Value(Run(ticket, "ApplyEnergy", R"({"energy":0,"energyTime":""})")), R"({"result":"0"})");
    const std::string before = Stored(ticket);

    // The calls above show that zero is accepted for energy, so -1 and -5 lie just outside or well
    // beyond the range. The key 4294967297 is 2^32 + 1 and would turn into 1 if it were cut to 32
    // bits before the check.
    const std::pair<std::string, std::string> kCases[] = {
        {"ApplyAccountInfo", R"({"lv":-1,)" + account + "}"},
        {"ApplyEnergy", R"({"energy":-5,"energyTime":""})"},
        {"ApplyEnergy", R"({"energy":-2147483648,"energyTime":""})"},
        {"ApplyQuestDay", R"({"questDay":-1})"},
        {"ApplyChapterInfo", R"({"chatperData":"{}","chapterNormal":3,"chapterHard":-1})"},
        // Only the game's stage groups keep a mission record.
        {"ApplyMissionInfo2", R"({"missionKey":-1,"missionData":"{}"})"},
        {"ApplyMissionInfo2", R"({"missionKey":12,"missionData":"{}"})"},
        {"ApplyMissionInfo2", R"({"missionKey":4294967297,"missionData":"{}"})"},
    };
    for (const auto& [function, arguments] : kCases)
        EXPECT_EQ(Run(ticket, function, arguments).Text("error"), "InvalidParams") << arguments;
    EXPECT_EQ(Stored(ticket), before);

    // Gathers the normal and hard stage groups of the chapters. A set keeps each once, which the
    // count at the end relies on.
    std::set<int> groups;
    for (const game::Data_ChapterRow& chapter : game::TableManager::_DATA_CHAPTER())
        groups.insert({chapter.m_LinkStageGroup, chapter.m_HardModGroup});
    for (const int group : groups) {
        const std::string arguments = fmt::format(R"({{"missionKey":{},"missionData":"{{}}"}})", group);
        EXPECT_EQ(Outcome(Run(ticket, "ApplyMissionInfo2", arguments)), R"({"result":"0"})") << group;
    }
    // Six entries come from the account upload and two from the energy upload, which makes 8; each
    // group adds a mission entry of its own.
    EXPECT_EQ(Json::Parse(Stored(ticket))->Find("Data")->Get<Json::Members>()->size(), 8 + groups.size());
}

TEST_F(BackendServerTest, EachEntryAndEachPlayerHoldsABoundedAmount) {
    const std::string ticket = Guest("one");
    // A JSON array of exactly the given size: two brackets with spaces between them. The size of
    // an entry is that of its text, blanks included.
    const auto record = [](size_t bytes) { return Json("[" + std::string(bytes - 2, ' ') + "]"); };
    const auto upload = [&](const std::string& function, const std::string& name, const Json& value) {
        return Outcome(Run(ticket, function, Json::Object({{name, value}}).Dump()));
    };
    constexpr size_t kMost = UploadBounds::kMostEntryBytes;
    EXPECT_EQ(upload("ApplyBox", "boxData", record(kMost + 1)), "RequestTooLarge");
    EXPECT_EQ(upload("ApplyQuestDay", "questDay", 1), R"({"result":"0"})");

    // The entries of a player together hold at most four of the largest.
    static_assert(UploadBounds::kMostPlayerBytes / kMost == 4);
    // Each record is 100 bytes below the largest entry. Four of them leave 400 bytes, enough for
    // the quest day stored above, and the fifth goes over the total. The order counts, since
    // dronData has to come last to be the one refused.
    const std::pair<std::string, std::string> kRecords[] = {{"ApplyBox", "boxData"},
                                                            {"ApplyQuestInfo", "questData"},
                                                            {"ApplyPass", "passData"},
                                                            {"ApplyAttend", "attendData"},
                                                            {"ApplyDron", "dronData"}};
    for (const auto& [function, name] : kRecords) {
        const bool fits = name != "dronData";
        EXPECT_EQ(upload(function, name, record(kMost - 100)), fits ? R"({"result":"0"})" : "RequestTooLarge") << name;
    }
    // Replacing a record frees what it held: once boxData shrinks to 10 bytes, dronData fits.
    // Growing boxData again is then refused, and its small value stays.
    EXPECT_EQ(upload("ApplyBox", "boxData", record(10)), R"({"result":"0"})");
    EXPECT_EQ(upload("ApplyDron", "dronData", record(kMost - 100)), R"({"result":"0"})");
    const std::string before = Stored(ticket);
    EXPECT_EQ(upload("ApplyBox", "boxData", record(kMost - 100)), "RequestTooLarge");
    EXPECT_EQ(Stored(ticket), before);

    // A player who stored more before these bounds may still make it smaller, and not larger.
    const std::string other = Guest("two");
    PlayerDatabase database(m_folder / "server", Durability::AgainstKills);
    // Written straight to the database, past the bounds of the server: two entries that each fill
    // the whole allowance of a player.
    for (const char* key : {"missionData_5000", "questData"})
        database.WriteEntry(PlayerOf(Login("custom", "two")), key, std::string(UploadBounds::kMostPlayerBytes, '1'));
    EXPECT_EQ(Run(other, "ApplyQuestDay", R"({"questDay":1})").Text("error"), "RequestTooLarge");
    // Emptying questData is accepted although the total does not come below the bound, because it
    // gets smaller. missionData_5000 still fills the allowance alone, so even a single digit more
    // is refused.
    EXPECT_EQ(Outcome(Run(other, "ApplyQuestInfo", R"({"questData":"[]"})")), R"({"result":"0"})");
    EXPECT_EQ(Run(other, "ApplyQuestDay", R"({"questDay":1})").Text("error"), "RequestTooLarge");
}

TEST_F(BackendServerTest, AMailUploadOfAnOlderGameIsKeptAndLeavesTheHeldGifts) {
    const std::string ticket = Guest("one");
    const std::string withHeld = R"({"mailKey":"1,","mailData":"[]","pushGiftsHeld":"{\"listUniqueIndex\":[\"a\"]}"})";
    EXPECT_EQ(Value(Run(ticket, "ApplyMail", withHeld)), R"({"result":"0"})");
    // A field left out keeps its stored value, while an empty one that is sent replaces it:
    // mailKey becomes empty and pushGiftsHeld stays.
    EXPECT_EQ(Value(Run(ticket, "ApplyMail", R"({"mailKey":"","mailData":"[]"})")), R"({"result":"0"})");
    EXPECT_EQ(Stored(ticket), R"({"Data":{"mailData":{"Value":"[]"},"mailKey":{"Value":""},)"
                              R"("pushGiftsHeld":{"Value":"{\"listUniqueIndex\":[\"a\"]}"}}})");
    EXPECT_EQ(Run(ticket, "ApplyMail", R"({"mailKey":"","mailData":"[]","pushGiftsHeld":"{"})").Text("error"),
              "InvalidParams");
}

TEST_F(BackendServerTest, AnOlderGameMayLeaveOutWhatNewerOnesAddToAnUpload) {
    const std::string ticket = Guest("one");
    // The stored text of one entry, or "none" if the player has no such entry, so that a missing
    // value shows up in a failed comparison.
    const auto entry = [&](std::string_view name) {
        const Json data = *Json::Parse(Stored(ticket));
        const Json* found = data.Find("Data")->Find(name);
        return found ? found->Text("Value") : "none";
    };
    Run(ticket, "ApplyShopItem", R"({"shopItemData":"{}","shopItemResetDay":64,"shopItemResetDate":"2026-03-05"})");
    EXPECT_EQ(entry("shopItemResetDay"), "64");
    EXPECT_EQ(entry("shopItemResetDate"), "2026-03-05");

    // The older game's upload keeps the day that a newer one sent.
    EXPECT_EQ(Run(ticket, "ApplyShopItem", R"({"shopItemData":"{\"refreshCount\":1}"})").Text("error"), "");
    EXPECT_EQ(entry("shopItemData"), R"({"refreshCount":1})");
    EXPECT_EQ(entry("shopItemResetDay"), "64");
    // What is sent is checked all the same.
    EXPECT_EQ(Run(ticket, "ApplyShopItem", R"({"shopItemData":"{}","shopItemResetDay":"x"})").Text("error"),
              "InvalidParams");
    // The shop data itself may not be left out, and the refused call must not store the day it
    // brought: 64 stays.
    EXPECT_EQ(Run(ticket, "ApplyShopItem", R"({"shopItemResetDay":65})").Text("error"), "InvalidParams");
    EXPECT_EQ(entry("shopItemResetDay"), "64");
}

TEST_F(BackendServerTest, OnlyVersionsBeforeTheMinimumAreOutdated) {
    const std::string ticket = Guest("one");
    // Versions are compared number by number. As plain text "1.9.7" would come after "1.10.0", yet
    // 9 is less than 10 and it is outdated. The minimum itself is still accepted.
    for (const auto& [version, verdict] : {std::pair{"1.9.7", "1"}, {"1.10.0", "0"}, {"2.0.0", "0"}}) {
        EXPECT_EQ(Value(Run(ticket, "VersionCheck", Json().Set("version", version).Dump())),
                  Json().Set("result", verdict).Dump());
    }
}

} // namespace
} // namespace services
