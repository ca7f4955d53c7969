// kills N S STEP [then STEP]... then ACTION: kills the game N times at a random moment of a purchase, a claim or a
// settlement, and fails unless each time it starts again and the action has happened wholly or not at all.
//
// Each trial goes back to the moment the command began (the save, the backend's copy and the clocks), enters the lobby,
// takes the steps, begins the action, and kills the game: after a random number of the frames of the S seconds that
// follow, or in the middle of one of their commits, after the frame has done all else. The game then starts again and
// settles for a few seconds. Every record that the action changes, measured once without a kill, must stand either as
// it did without the action or as it does after it in full.

#include <fcntl.h>
#include <unistd.h>

#include "account/Account.h"
#include "account/CheckedPrefs.h"
#include "engine/core/Random.h"
#include "engine/core/Scenes.h"
#include "engine/store/Store.h"
#include "playtest/Command.h"
#include "playtest/stress/Holdings.h"

namespace playtest {

using namespace engine;

namespace {

/// How long the game runs after a restart before the records are read: long enough for its uploads and merges.
constexpr double kSettleSeconds = 5;
constexpr std::string_view kKilled = "killed in the middle of a commit";
constexpr std::string_view kSeparator = "then";

using Records = std::map<std::string, std::string>;

/// A record that is missing reads as a fresh one, so one that holds nothing but zeros, falses and empties beside its
/// index is taken for missing; and so is a zero. (The account's numbers, whose defaults are not all zero, are read as
/// the game reads them.)
bool IsFresh(const nlohmann::json& value) {
    if (value.is_object()) {
        return std::ranges::all_of(
            value.items(), [](const auto& member) { return member.key() == "tableIndex" || IsFresh(member.value()); });
    }
    if (value.is_array()) return value.empty();
    return value.is_null() || value == false || value == 0 ||
           (value.is_string() && value.get_ref<const std::string&>().empty());
}

/// Each record as text, without the fresh ones and the digests, and the account's numbers as the game reads them, since
/// a missing one has a default; fails on a digest that does not hold, since the game would take its record for missing.
Records ReadRecords() {
    namespace ACCOUNT = game::GameManager::ACCOUNT;
    Records records{{"(level)", std::to_string(ACCOUNT::Lv())},
                    {"(experience)", std::to_string(ACCOUNT::Exp())},
                    {"(gold)", std::to_string(ACCOUNT::Coin())},
                    {"(rubies)", std::to_string(ACCOUNT::Cash())},
                    {"(bought rubies)", std::to_string(ACCOUNT::PremiumCash())}};
    for (const std::string& key : Store::Keys()) {
        if (key.starts_with(Store::kEnginePrefix)) continue;
        if (key.starts_with("ACCOUNT_") && !std::holds_alternative<std::string>(*Store::Find(key))) continue;
        if (key.ends_with(game::CheckedPrefs::kListKeySuffix)) continue;
        if (key.ends_with(game::CheckedPrefs::kDigestSuffix)) {
            const std::string record = key.substr(0, key.size() - game::CheckedPrefs::kDigestSuffix.size());
            if (!game::CheckedPrefs::FindInt(record) && !game::CheckedPrefs::FindString(record))
                Fail(fmt::format("the digest of {} does not hold", record));
            continue;
        }
        const std::string text =
            std::visit([](const auto& value) { return fmt::format("{}", value); }, *Store::Find(key));
        const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
        if (!parsed.is_discarded() && IsFresh(parsed)) continue;
        records[key] = text;
    }
    return records;
}

struct Plan {
    std::vector<std::string> steps;
    std::string action;
    double seconds;
};

Plan ReadPlan(Arguments& args) {
    Plan plan{.seconds = args.Number()};
    std::vector<std::string> lines(1);
    for (const std::string& word : args.Rest()) {
        if (word == kSeparator) {
            lines.emplace_back();
        } else {
            lines.back() += (lines.back().empty() ? "" : " ") + word;
        }
    }
    if (std::ranges::any_of(lines, &std::string::empty)) Fail("a step or the action is empty");
    plan.action = lines.back();
    lines.pop_back();
    plan.steps = std::move(lines);
    return plan;
}

/// When the game dies: after so many frames, or in the middle of the so-manieth commit since the action began.
struct Kill {
    int frames = 0;
    int commit = 0;
};

/// Keeps stderr quiet while it lives, since each commit that is cut short reports a fault.
class Hush {
public:
    Hush() : m_saved(dup(STDERR_FILENO)) {
        const int nothing = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nothing, STDERR_FILENO);
        close(nothing);
    }
    ~Hush() {
        dup2(m_saved, STDERR_FILENO);
        close(m_saved);
    }
    Hush(const Hush&) = delete;
    Hush& operator=(const Hush&) = delete;

private:
    int m_saved;
};

std::set<std::string> Differences(const Records& one, const Records& other) {
    std::set<std::string> keys;
    for (const auto* records : {&one, &other}) {
        for (const auto& [key, value] : *records) {
            const auto found = (records == &one ? other : one).find(key);
            if (found == (records == &one ? other : one).end() || found->second != value) keys.insert(key);
        }
    }
    return keys;
}

class Trials {
public:
    Trials(Driver& driver, Plan plan)
        : m_driver(driver), m_plan(std::move(plan)), m_start(driver.Keep(driver.GetOptions().dataDir + "-kills")) {}

    ~Trials() {
        std::error_code ignored;
        std::filesystem::remove_all(m_start.folder, ignored);
    }
    Trials(const Trials&) = delete;
    Trials& operator=(const Trials&) = delete;

    /// Plays it out once killed just before the action, and once not killed until S seconds after it, which gives the
    /// records that the action changes; and once killed S seconds after the action's moment without it, which gives the
    /// records that change with time alone (timers, a run that goes on) and are left out. Returns how many commits come
    /// in the S seconds after the action.
    int Measure() {
        const int frames = Math::RoundToInt(m_plan.seconds * m_driver.GetOptions().fps);
        m_without = Attempt(false, Kill{});
        const Records later = Attempt(false, Kill{.frames = frames});
        int commits = 0;
        m_with = Attempt(true, std::nullopt, &commits);
        m_changed = Differences(m_without, m_with);
        for (const std::string& key : Differences(m_without, later)) m_changed.erase(key);
        if (m_changed.empty()) Fail(fmt::format("\"{}\" changes no record", m_plan.action));
        return commits;
    }

    void Try(const Kill& kill) {
        const Records after = Attempt(true, kill);
        std::vector<std::string> asBefore, asAfter, neither;
        for (const std::string& key : m_changed) {
            const auto now = after.find(key);
            const auto matches = [&](const Records& records) {
                const auto found = records.find(key);
                return found == records.end() ? now == after.end() : now != after.end() && now->second == found->second;
            };
            (matches(m_without) ? asBefore : matches(m_with) ? asAfter : neither).push_back(key);
        }
        if (neither.empty() && (asBefore.empty() || asAfter.empty())) {
            ++(asBefore.empty() ? m_whole : m_none);
            return;
        }
        const auto show = [&](const std::string& key) {
            const auto value = [&](const Records& records) {
                const auto found = records.find(key);
                return found == records.end() ? std::string("none") : found->second.substr(0, kLongestQuote);
            };
            return fmt::format("{} is {} (without {}, with {})", key, value(after), value(m_without), value(m_with));
        };
        std::vector<std::string> shown;
        for (const auto* keys : {&neither, &asBefore, &asAfter}) {
            for (const std::string& key : *keys | std::views::take(kMostShown)) shown.push_back(show(key));
        }
        m_failures.push_back(fmt::format("{}: {}", Describe(kill), fmt::join(shown, "; ")));
    }

    double Seconds() const { return m_plan.seconds; }

    /// Puts the world back as it was, so that a script can try one thing after another.
    void Restore() { m_driver.Rewind(m_start); }

    Answer Result() const {
        if (!m_failures.empty())
            Fail(fmt::format("{} of {} kills split \"{}\": {}", m_failures.size(), m_whole + m_none + m_failures.size(),
                             m_plan.action, fmt::join(m_failures | std::views::take(kMostShown), " | ")));
        return {{"whole", m_whole}, {"none", m_none}, {"records", m_changed.size()}};
    }

private:
    static constexpr size_t kLongestQuote = 160;
    /// Of each kind of record, and of failures.
    static constexpr size_t kMostShown = 3;

    static std::string Describe(const Kill& kill) {
        return kill.commit ? fmt::format("killed in commit {}", kill.commit)
                           : fmt::format("killed after {} frames", kill.frames);
    }

    /// From the start: the steps, the action if `act`, then either S seconds or the kill; then a restart, and what the
    /// store holds once the game has settled.
    Records Attempt(bool act, std::optional<Kill> kill, int* commits = nullptr) {
        m_driver.Rewind(m_start);
        Execute(m_driver, "lobby skip-tutorial");
        for (const std::string& step : m_plan.steps) Execute(m_driver, step);

        const auto count = std::make_shared<int>(0);
        const Ref<Object> listener = Object::Create("kills");
        Scenes::Keep(*listener);
        const int killAt = kill ? kill->commit : 0;
        Store::Committing().Add(listener, [count, killAt] {
            if (++*count == killAt) throw std::runtime_error(std::string(kKilled));
        });
        try {
            std::optional<Hush> hush;
            if (killAt) hush.emplace();
            if (act) Execute(m_driver, m_plan.action);
            if (!kill) {
                m_driver.RunSeconds(m_plan.seconds);
            } else {
                for (int frame = 0;
                     frame < kill->frames || (killAt && frame < m_plan.seconds * m_driver.GetOptions().fps); ++frame) {
                    m_driver.RunFrame();
                }
                if (killAt) Fail(fmt::format("commit {} never came", killAt));
            }
        } catch (const std::exception& error) {
            if (!killAt || std::string_view(error.what()).find(kKilled) == std::string_view::npos) {
                Fail(fmt::format("{}{}", kill ? Describe(*kill) + ", before that: " : "", error.what()));
            }
        }
        if (commits) *commits = *count;
        listener->DestroyImmediate();

        m_driver.Restart();
        try {
            Execute(m_driver, "lobby");
            m_driver.RunSeconds(kSettleSeconds);
            CheckBalances();
        } catch (const std::exception& error) {
            Fail(fmt::format("{}{}", kill ? Describe(*kill) + ", then: " : "", error.what()));
        }
        return ReadRecords();
    }

    Driver& m_driver;
    const Plan m_plan;
    const Driver::Moment m_start;
    Records m_without, m_with;
    std::set<std::string> m_changed;
    int m_whole = 0, m_none = 0;
    std::vector<std::string> m_failures;
};

} // namespace

COMMAND("kills") {
    const int count = args.Integer();
    Trials trials(driver, ReadPlan(args));
    const int commits = trials.Measure();
    RandomSource random(driver.GetOptions().seed);
    const int frames = Math::RoundToInt(trials.Seconds() * driver.GetOptions().fps);
    for (int trial = 0; trial < count; ++trial) {
        // The first two die in the first commit and right after the action. Of the others, half die in a commit, since
        // that is where a purchase is taken and given.
        if (trial < 2) {
            trial == 0 && commits > 0 ? trials.Try({.commit = 1}) : trials.Try({.frames = 0});
        } else if (commits > 0 && random.Range(0, 2) == 0) {
            trials.Try({.commit = random.Range(1, commits + 1)});
        } else {
            trials.Try({.frames = random.Range(0, frames + 1)});
        }
    }
    Answer answer = trials.Result();
    trials.Restore();
    return answer;
}

} // namespace playtest
