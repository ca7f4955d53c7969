/*
 * Runs a move's start and frames: `elapsed` is zeroed before Begin and grows before Step, so a
 * step counts its own frame.
 */
#include "units/monsters/ai/MoveAction.h"

#include "engine/graph/GraphCodecs.h"

namespace game {

REGISTER(MoveAction);

void MoveAction::OnStart() {
    elapsed = 0;
    if (Controller())
        Begin();
    else
        Finish(SucceedsWithoutController());
}

void MoveAction::OnExecute() {
    elapsed += Time::Delta();
    Step();
}

void MoveAction::Follow(Vec3 point, float stoppingDistance) {
    Controller()->Follow(point, _Speed.Get(), stoppingDistance);
}

void MoveAction::FinishOnArrivalOrAfter(float seconds) {
    // The timed finish relies on a stopped controller counting as done.
    if (elapsed >= seconds) Controller()->Stop();
    if (Controller()->IsDone()) Finish();
}

} // namespace game
