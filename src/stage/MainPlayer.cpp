/*
 * Keeps the players in order of entry, so the front one has been on longest; when it leaves, the
 * next takes its place.
 */
#include "stage/MainPlayer.h"

#include <algorithm>

namespace game {
namespace {

struct Players {
    std::vector<Ref<Object>> onStage;
};

} // namespace

Ref<Object> MainPlayer() {
    const auto& players = State<Players>().onStage;
    return players.empty() ? nullptr : players.front();
}

void EnterMainPlayer(Ref<Object> player) {
    State<Players>().onStage.push_back(player);
}

void LeaveMainPlayer(const Object* player) {
    std::erase(State<Players>().onStage, player);
}

} // namespace game
