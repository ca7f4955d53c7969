// A libFuzzer target over what parses text from outside. The first byte of an input picks the parser.

#include <algorithm>
#include <cstdlib>
#include <ranges>
#include <span>

#include "data/Table.h"
#include "data/rows/ItemRows.h"
#include "engine/core/Engine.h"
#include "engine/json/Json.h"
#include "engine/render/paint/TextLayout.h"
#include "engine/text/Format.h"
#include "engine/text/Text.h"
#include "engine/time/Date.h"
#include "services/backend/Wire.h"
#include "services/backend/server/BackendServer.h"

namespace {

using namespace engine;

void ReadTable(std::string_view text) {
    game::Table<game::Data_ItemRow> table;
    for (const std::string_view line : Split(text, '\n')) {
        try {
            // Only TableError is caught. Another exception leaves the target, and libFuzzer takes
            // that for a crash.
            table.SetRow(line);
        } catch (const game::TableError&) {
            // A refusal is the right answer to a bad line.
        }
    }
}

// The input is the pattern; the arguments stay fixed, an integer, a float and a string.
void SetText(std::string_view text) {
    TextLayout(Format(text, 1, 2.5f, "three")).Place({0, 0, 200, 100}, {});
}

// Text that is no date is fine. A date that was read must survive being written and read again;
// abort is what libFuzzer notices.
void ReadDate(std::string_view text) {
    const auto date = Date::Parse(text);
    if (date && Date::Parse(date->ToString()) != date) std::abort();
}

/// Whatever a player who has logged in sends, the reply is JSON.
void ServeRequest(std::string_view text) {
    // The server and the ticket are made on the first call and kept for later inputs, so the
    // server's state carries over from one input to the next. The clock stands still.
    static services::BackendServer server({.now = [] { return *Date::From(2026, 1, 1); }});
    static const std::string ticket = [] {
        using services::wire::Login;
        Json login;
        login.Set(Login::kind, std::string(services::CredentialName(services::Credential::Custom)));
        login.Set(Login::secret, "a");
        login.Set(Login::titleId, "a");
        login.Set(Login::createAccount, true);
        const auto reply = Json::Parse(server.Serve({std::string(Login::kName), "", login.Dump()}));
        return *reply->Find(services::wire::Reply::data)->Find(Login::ticket)->Get<std::string>();
    }();
    // The first space ends the request's name and stays in the body: "a {}" gives "a" and " {}".
    // Without a space find returns npos, which substr would reject as a start; the minimum makes
    // the body empty instead.
    const size_t space = std::min(text.find(' '), text.size());
    if (!Json::Parse(server.Serve({std::string(text.substr(0, space)), ticket, std::string(text.substr(space))})))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static constexpr void (*kParsers[])(std::string_view) = {ReadTable, SetText, ReadDate, ServeRequest};
    static const Engine engine;
    // With four parsers, a first byte of 6 picks index 2, ReadDate, which gets the rest.
    // Reordering the array changes what saved inputs test. An empty input has no byte to pick
    // with.
    if (size > 0) kParsers[data[0] % std::size(kParsers)]({reinterpret_cast<const char*>(data) + 1, size - 1});
    return 0;
}
