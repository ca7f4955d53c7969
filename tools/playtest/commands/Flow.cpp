// Commands that let time pass, and that start and end the game.

#include "account/Account.h"
#include "app/Consent.h"
#include "engine/content/Template.h"
#include "engine/core/Scenes.h"
#include "engine/store/Store.h"
#include "playtest/Command.h"

namespace playtest {

using namespace engine;

COMMAND("wait") {
    driver.RunSeconds(args.Number());
    return true;
}

COMMAND("until scene") {
    const std::string scene = args.Word();
    driver.RunUntil([&] { return Scenes::IsLoaded(scene); }, args.NumberOr(Driver::kPatience), "the scene " + scene);
    return true;
}

COMMAND("until quit") {
    driver.RunUntil([&] { return driver.HasQuit(); }, args.NumberOr(Driver::kPatience), "the game to quit");
    return true;
}

COMMAND("skip") {
    driver.Skip(args.Number());
    return true;
}

COMMAND("restart") {
    driver.Restart(args.NumberOr(0));
    return true;
}

// new device: ends the game as a kill would, and starts it on a save that holds no more than a new device of the same
// player has when it signs in: the consent and the account. The backend's copy stays.
COMMAND("new device") {
    driver.Restart();
    std::vector<std::pair<std::string, std::variant<int, float, std::string>>> login;
    for (const std::string_view key :
         {game::Consent::KEY, game::GameManager::ACCOUNT::KEY_ACCOUNT_ID, game::GameManager::ACCOUNT::KEY_TYPE}) {
        if (const auto* value = Store::Find(key)) login.emplace_back(key, *value);
    }
    Store::DeleteAll();
    for (const auto& [key, value] : login) {
        if (const int* whole = std::get_if<int>(&value)) Store::SetInt(key, *whole);
        if (const float* real = std::get_if<float>(&value)) Store::SetFloat(key, *real);
        if (const std::string* text = std::get_if<std::string>(&value)) Store::SetString(key, *text);
    }
    driver.RunFrame();
    driver.Restart();
    return true;
}

// scene NAME: loads a scene in place of the present ones.
COMMAND("scene") {
    Scenes::Load(args.Word());
    driver.RunFrame();
    return true;
}

// place TEMPLATE [X Y Z]: adds an instance to the scene.
COMMAND("place") {
    const Template<> placed(args.Word());
    const auto coordinate = [&] { return static_cast<float>(args.NumberOr(0)); };
    placed.Instantiate(Vec3{coordinate(), coordinate(), coordinate()});
    driver.RunFrame();
    return true;
}

} // namespace playtest
