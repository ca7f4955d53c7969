/*
 * Makes the children of a dying snake and carries them through their hop. A derived class calls
 * MakeChild, sets the child's stats, then calls Hop, whose coroutine moves the child, readies it
 * and calls OnLanded. m_spliting is up until just before OnLanded, and the alive, exit and in-play
 * checks read it.
 */
#include "units/monsters/snakes/SplittingSnake.h"

#include "data/rows/BattleRows.h"
#include "engine/content/Register.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/Navigation.h"
#include "units/monsters/Arena.h"

namespace game {
namespace {

constexpr float kHopWidth = 4, kHopHeight = 5, kHopSeconds = 0.5f, kDazedSeconds = 0.5f;

} // namespace

REGISTER(SplittingSnake);

void SplittingSnake::InitData() {
    Super::InitData();
    m_spliting = false;
}

Ref<SplittingSnake> SplittingSnake::MakeChild() {
    if (!Arena::Get().Floor()) return {};
    const auto child = Arena::Get().CreateMonster(mRow->m_UniqueIndex, Position(), Rotation()).As<SplittingSnake>();
    if (!child) return {};
    child->SetActive(true);
    child->isRespawn = isRespawn;
    child->stageTableIdx = stageTableIdx;
    child->dropExp = dropExp / 2;
    return child;
}

void SplittingSnake::Hop(int idx) {
    m_spliting = true;
    m_splitTask.Stop();
    m_splitTask = StartTask(coSplit(idx));
}

Task SplittingSnake::coSplit(int idx) {
    const Vec3 start = Position();
    const Vec3 aside = start + Owner().Right() * (idx == 1 ? kHopWidth : -kHopWidth);
    const Vec3 end = Navigation::NearestPoint(aside, 1).value_or(start);
    // Off while the position is set by hand, or the agent could pull the snake back to the mesh.
    Agent()->SetEnabled(false);
    for (float f = 0; f < 1;) {
        f = std::min(1.0f, f + Time::Delta() / kHopSeconds);
        // Up and down once: f = 0.25 gives height 2.5, 0.5 gives 5, and 1 gives 0.
        SetPosition(Vec3::Lerp(start, end, f).WithY(Math::PingPong(2 * f, 1) * kHopHeight));
        co_await Wait::Frame();
    }
    Agent()->SetEnabled(true);
    co_await Wait::Seconds(kDazedSeconds);
    Ready();
    // Being readied takes until the frame's end, and in between it would count as dead and gone.
    isReady = true;
    m_spliting = false;
    OnLanded();
}

} // namespace game
