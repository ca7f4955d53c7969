/*
 * Registers the component that holds the lobby and battle tutorial references.
 */
#include "battle/tutorial/TutorialManager.h"

#include "engine/content/Register.h"

namespace game {

REGISTER(TutorialManager);

} // namespace game
