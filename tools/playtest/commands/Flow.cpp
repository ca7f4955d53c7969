// Commands that let time pass, and that start and end the game.

#include "engine/content/Template.h"
#include "engine/core/Scenes.h"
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
