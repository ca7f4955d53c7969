#pragma once

#include "app/Face.h"

namespace game {

/// What the drone's trips ask of the lobby's tutorial, which the account may not include: the lobby fills it in
/// (lobby/LobbyAnswers.cpp).
class DroneTutorial : public Face<DroneTutorial> {
public:
    virtual ~DroneTutorial() = default;

    /// Whether the tutorial is at its drone step, whose trip is short.
    virtual bool IsAtDroneStep() { return false; }
};

} // namespace game
