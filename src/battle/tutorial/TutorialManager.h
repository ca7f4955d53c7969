#pragma once

#include "app/Singleton.h"

namespace game {

class SceneBattleTutorials;
class SceneLobbyTutorials;

/// The way to the tutorials. Each enters itself here as it wakes, and is empty outside its scene.
class TutorialManager final : public SingletonDontDestroyed<TutorialManager> {
    COMPONENT(TutorialManager, SingletonDontDestroyed<TutorialManager>);

public:
    Ref<SceneLobbyTutorials> lobbyTutorial;
    Ref<SceneBattleTutorials> battleTutorial;
};

} // namespace game
