#pragma once

#include <memory>

#include "engine/graph/GraphNode.h"

namespace engine {

/// A condition on a tree node, written as its child element. The node fails without starting unless all of them hold.
class Decorator : public GraphNode {
    REFLECT(Decorator, GraphNode);

protected:
    friend class TreeNode;

    virtual bool OnConditionCheck() = 0;
    /// When its node has run and ended, in whatever way.
    virtual void OnEnd() {}

private:
    bool invert = false;
    /// Checks in every frame that the node runs, and fails it when the condition no longer holds.
    bool aborts = false;
};

/// A node of a behaviour tree.
class TreeNode : public GraphNode {
    REFLECT(TreeNode, GraphNode);

public:
    enum class Status { Running, Success, Failure };

    /// Starts it if it is not running, and runs it for one frame.
    Status Tick();
    /// Ends it if it is running. It may be called from below a `Tick`, which then starts nothing more.
    void Abort();
    bool IsActive() const { return m_active; }

    /// Its chance among the children of a `RandomSelector`.
    float weight = 1;

protected:
    virtual void Enter() {}
    virtual Status Run() = 0;
    virtual void Leave() {}

    void OnLoadChild(const Element& child, Loader& loader) override;

private:
    bool DecoratorsHold(bool onlyAborting);

    std::vector<std::unique_ptr<Decorator>> m_decorators;
    bool m_active = false;
};

/// A leaf that does something over one or more frames.
class TreeAction : public TreeNode {
    REFLECT(TreeAction, TreeNode);

protected:
    virtual void OnStart() {}
    /// In every frame until it finishes, from the one it starts in.
    virtual void OnExecute() {}
    /// However it ended, also by an abort.
    virtual void OnEnd() {}

    /// May be called inside `OnStart`. Only the first call counts.
    void Finish(bool success = true) {
        if (m_status == Status::Running) m_status = success ? Status::Success : Status::Failure;
    }

private:
    void Enter() final;
    Status Run() final;
    void Leave() final { OnEnd(); }

    Status m_status = Status::Running;
};

/// A node whose child elements are further nodes.
class Composite : public TreeNode {
    REFLECT(Composite, TreeNode);

protected:
    void OnLoadChild(const Element& child, Loader& loader) override;
    void Leave() override;

    std::vector<std::unique_ptr<TreeNode>> m_children;
};

/// Runs its children one after another, and fails as soon as one does.
class Sequence : public Composite {
    REFLECT(Sequence, Composite);

public:
    /// A sequence of these elements, as a node of the graph that is being loaded.
    static std::unique_ptr<TreeNode> Of(const std::vector<const Element*>& elements, Loader& loader);

protected:
    void Enter() override { m_next = 0; }
    Status Run() override { return RunWhile(Status::Success); }
    /// Goes on to the next child, within the frame, as long as they end this way.
    Status RunWhile(Status carryOn);

private:
    size_t m_next = 0;
};

} // namespace engine
