// Commands that damage each record in turn, and expect the game to reach the lobby with the others intact. Their one
// argument, STRIDE, says that only every so-manieth case is tried, counted from the seed.

#include <regex>

#include "account/Account.h"
#include "account/CheckedPrefs.h"
#include "account/ShopRecords.h"
#include "app/Consent.h"
#include "engine/store/Store.h"
#include "playtest/Command.h"
#include "playtest/stress/Holdings.h"
#include "services/backend/Wire.h"
#include "services/backend/server/PlayerDatabase.h"

namespace playtest {

using namespace game;

namespace {

using Value = std::variant<int, float, std::string>;
using Saved = std::map<std::string, Value>;

/// What a device needs to log in as the same player.
constexpr std::string_view kLoginKeys[] = {Consent::KEY, GameManager::ACCOUNT::KEY_ACCOUNT_ID,
                                           GameManager::ACCOUNT::KEY_TYPE};

/// Emptied, cut short, with wrong types, and with extreme numbers.
std::vector<std::string> DamagedForms(const std::string& text) {
    const std::regex number("-?[0-9]+"), member(R"(:("[^"]*"|-?[0-9.]+|true|false))");
    return {"",
            text.substr(0, text.size() / 2),
            "[null]",
            std::regex_replace(text, member, ":[{}]"),
            std::regex_replace(text, number, "2147483647"),
            std::regex_replace(text, number, "-2147483648"),
            std::regex_replace(text, number, "99")};
}

std::vector<Value> DamagedForms(const Value& value) {
    const std::string* text = std::get_if<std::string>(&value);
    if (!text) return {std::string("text"), INT32_MAX, INT32_MIN, 99, 1e30f};
    const std::vector<std::string> forms = DamagedForms(*text);
    std::vector<Value> values(forms.begin(), forms.end());
    values.emplace_back(7);
    return values;
}

Saved ReadStore() {
    Saved saved;
    for (const std::string& key : Store::Keys()) {
        if (!key.starts_with(Store::kEnginePrefix)) saved[key] = *Store::Find(key);
    }
    return saved;
}

/// A `checked` value gets a digest that holds, or the game would simply take it for absent.
void Write(const std::string& key, const Value& value, bool checked = false) {
    if (const int* whole = std::get_if<int>(&value))
        return checked ? CheckedPrefs::SetInt(key, *whole) : Store::SetInt(key, *whole);
    if (const float* real = std::get_if<float>(&value)) return Store::SetFloat(key, *real);
    const std::string& text = std::get<std::string>(value);
    return checked ? CheckedPrefs::SetString(key, text) : Store::SetString(key, text);
}

/// Starts the game on what `stage` has written, and looks at its main screens.
class Trials {
public:
    Trials(Driver& driver, int stride)
        : m_driver(driver), m_stride(std::max(stride, 1)), m_seen(driver.GetOptions().seed) {}

    void Run(const std::string& what, const std::function<void()>& stage) {
        if (m_seen++ % m_stride != 0) return;
        ++m_tried;
        try {
            m_driver.Restart();
            stage();
            m_driver.RunFrame();
            m_driver.Restart();
            Execute(m_driver, "lobby");
            CheckOthersIntact();
            for (const char* panel : {"PanelLobbyInventory", "PanelLobbyShop", "PanelLobbyTalent", "PanelLobbyQuest",
                                      "PanelLobbyMail", "PanelBattlePass", "PanelChapter", "PanelStage"}) {
                Execute(m_driver, fmt::format("open {}", panel));
            }
        } catch (const std::exception& error) {
            m_failures.push_back(fmt::format("{}: {}", what.substr(0, kLongestQuote), error.what()));
        }
    }

    Answer Result() const {
        if (!m_failures.empty())
            Fail(fmt::format("{} of {} cases failed: {}", m_failures.size(), m_tried, fmt::join(m_failures, " | ")));
        return {{"cases", m_tried}};
    }

private:
    static constexpr size_t kLongestQuote = 120;

    /// One record holds one kind of thing, so at most one kind may differ.
    void CheckOthersIntact() const {
        Holdings now = StoredHoldings();
        std::set<std::string> kinds;
        for (const auto& [what, amount] : m_before) {
            if (now[what] != amount) kinds.insert(what.starts_with("item") ? "items" : what);
        }
        if (kinds.size() > 1) Fail(fmt::format("it changed {}", fmt::join(kinds, " and ")));
    }

    Driver& m_driver;
    const Holdings m_before = StoredHoldings();
    uint64_t m_stride, m_seen;
    int m_tried = 0;
    std::vector<std::string> m_failures;
};

/// Puts the save, the backend's copy and the clocks back as they were when it was made, so that the next command
/// damages the whole save again and not what the last case left.
class Undo {
public:
    explicit Undo(Driver& driver) : m_driver(driver), m_start(driver.Keep(driver.GetOptions().dataDir + "-damage")) {}
    ~Undo() {
        std::error_code ignored;
        std::filesystem::remove_all(m_start.folder, ignored);
    }
    Undo(const Undo&) = delete;
    Undo& operator=(const Undo&) = delete;

    void operator()() { m_driver.Rewind(m_start); }

private:
    Driver& m_driver;
    const Driver::Moment m_start;
};

/// The in-game backend's copy of the present player.
class Backup {
public:
    explicit Backup(const Driver& driver)
        : m_database(driver.GetOptions().dataDir, services::Durability::AgainstKills) {
        // The merge reads these too, though the game never sends them: the backend's operators may.
        namespace wire = services::wire;
        const std::pair<std::string, std::string> unsent[] = {
            {std::string(wire::SetByOperators::ads.name), "1"},
            {std::string(wire::ApplyPackage::packageData.name), Store::GetString(ShopPackageRecord::KEY)}};
        for (const auto& [key, value] : unsent) {
            if (std::ranges::none_of(m_entries, [&](const auto& entry) { return entry.first == key; }))
                m_entries.emplace_back(key, value);
        }
    }

    const services::PlayerDatabase::Entries& Entries() const { return m_entries; }
    void Write(const std::string& key, const std::string& value) { m_database.WriteEntry(m_player, key, value); }
    /// Takes back what the last case uploaded.
    void Restore() {
        for (const auto& [key, value] : m_entries) Write(key, value);
    }

private:
    services::PlayerDatabase m_database;
    std::string m_player = GameManager::ACCOUNT::BackendPlayerID();
    services::PlayerDatabase::Entries m_entries = m_database.ReadEntries(m_player);
};

} // namespace

COMMAND("damage save") {
    Undo undo(driver);
    Trials trials(driver, args.Integer());
    Backup backup(driver);
    const Saved saved = ReadStore();
    for (const auto& [key, value] : saved) {
        if (std::ranges::any_of(CheckedPrefs::kEntrySuffixes, [&](std::string_view end) { return key.ends_with(end); }))
            continue;
        const bool checked = CheckedPrefs::FindInt(key) || CheckedPrefs::FindString(key);
        for (const Value& damaged : DamagedForms(value)) {
            trials.Run(std::visit([&](const auto& held) { return fmt::format("{} = {}", key, held); }, damaged), [&] {
                backup.Restore();
                Store::DeleteAll();
                for (const auto& [other, sound] : saved) Write(other, sound);
                Write(key, damaged, checked);
            });
        }
    }
    Answer answer = trials.Result();
    undo();
    return answer;
}

COMMAND("damage backup") {
    Undo undo(driver);
    Trials trials(driver, args.Integer());
    Backup backup(driver);
    Saved login = ReadStore();
    std::erase_if(login, [](const auto& entry) { return std::ranges::count(kLoginKeys, entry.first) == 0; });
    for (const auto& [key, value] : backup.Entries()) {
        for (const std::string& damaged : DamagedForms(value)) {
            trials.Run(fmt::format("{} = {}", key, damaged), [&] {
                backup.Restore();
                backup.Write(key, damaged);
                Store::DeleteAll();
                for (const auto& [other, sound] : login) Write(other, sound);
            });
        }
    }
    Answer answer = trials.Result();
    undo();
    return answer;
}

} // namespace playtest
