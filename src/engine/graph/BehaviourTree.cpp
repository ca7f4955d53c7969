/*
 * Ticks its root once in each update while playing; a root that is no longer running ends the play
 * unless `repeats` is set.
 */
#include "engine/graph/BehaviourTree.h"

#include "engine/graph/GraphCodecs.h"

namespace engine {

REGISTER(BehaviourTree, playOnActivation, repeats, Play, Stop);

void BehaviourTree::Play() {
    Stop();
    m_playing = true;
}

void BehaviourTree::Stop() {
    m_playing = false;
    if (m_root) m_root->Abort();
}

void BehaviourTree::Update() {
    if (m_playing && m_root && m_root->Tick() != TreeNode::Status::Running && !repeats) m_playing = false;
}

void BehaviourTree::OnActivated() {
    Super::OnActivated();
    if (playOnActivation) Play();
}

void BehaviourTree::OnDeactivated() {
    // Aborts the nodes before the base class tells them they are deactivated.
    Stop();
    Super::OnDeactivated();
}

} // namespace engine
