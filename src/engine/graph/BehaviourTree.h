#pragma once

#include "engine/graph/Graph.h"
#include "engine/graph/TreeNode.h"

namespace engine {

/// Runs its nodes as a sequence, and starts over in the frame after they end.
class BehaviourTree final : public Graph {
    COMPONENT(BehaviourTree, Graph);

public:
    /// From the root, in the next pass over the graphs.
    void Play();
    /// Aborts the running nodes at once.
    void Stop();
    bool IsPlaying() const { return m_playing; }

protected:
    void Build(const std::vector<const Element*>& elements, Loader& loader) override {
        m_root = Sequence::Of(elements, loader);
    }
    void Update() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    /// With false it waits for `Play`, as from a state's `RunTree`.
    bool playOnActivation = true;
    bool repeats = true;

    std::unique_ptr<TreeNode> m_root;
    bool m_playing = false;
};

} // namespace engine
