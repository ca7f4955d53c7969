// The stock nodes that choose among, repeat and combine other nodes. Only content names them.

#include "engine/core/Random.h"
#include "engine/core/State.h"
#include "engine/graph/Graph.h"
#include "engine/graph/GraphCodecs.h"
#include "engine/graph/TreeNode.h"

namespace engine {
namespace {

/// Tries its children in order until one succeeds.
class Selector final : public Sequence {
    REFLECT(Selector, Sequence);

protected:
    Status Run() override { return RunWhile(Status::Failure); }
};

/// Runs one child, drawn by `weight`, and ends as that does.
class RandomSelector final : public Composite {
    REFLECT(RandomSelector, Composite);

protected:
    void Enter() override {
        float total = 0;
        for (const auto& child : m_children) total += child->weight;
        float drawn = Random::Range(0.0f, total);
        for (const auto& child : m_children) {
            if (child->weight > 0) m_chosen = child.get();
            drawn -= child->weight;
            if (drawn < 0) break;
        }
    }
    Status Run() override { return m_chosen ? m_chosen->Tick() : Status::Failure; }

private:
    TreeNode* m_chosen = nullptr;
};

/// Runs its children as a sequence `count` times, or with 0 until one fails. A round takes at least a frame.
class Repeat final : public Sequence {
    REFLECT(Repeat, Sequence);

protected:
    void Enter() override {
        Super::Enter();
        m_rounds = 0;
    }
    Status Run() override {
        const Status status = Super::Run();
        if (status != Status::Success) return status;
        Super::Enter();
        return count.Get() > 0 && ++m_rounds >= count.Get() ? Status::Success : Status::Running;
    }

private:
    Value<int> count;

    int m_rounds = 0;
};

/// Runs its children side by side. It ends with the first that ends, or with `all` when every one has succeeded or one
/// has failed; the others are aborted.
class Parallel final : public Composite {
    REFLECT(Parallel, Composite);

protected:
    void Enter() override { m_fresh = true; }
    Status Run() override {
        const bool fresh = std::exchange(m_fresh, false);
        Status result = Status::Success;
        for (const auto& child : m_children) {
            if (!IsActive() || (!fresh && !child->IsActive())) continue;
            const Status status = child->Tick();
            if (status == Status::Failure || (status == Status::Success && !all)) return status;
            if (status == Status::Running) result = status;
        }
        return result;
    }

private:
    bool all = false;

    bool m_fresh = false;
};

/// Runs the nodes of a shared graph file as a sequence.
class SubTree final : public Sequence {
    REFLECT(SubTree, Sequence);

protected:
    void OnLoaded(Loader& loader) override {
        Super::OnLoaded(loader);
        if (!graph) loader.Fail("needs the attribute graph");
        std::set<std::string>& open = State<OpenFiles>().paths;
        if (!open.insert(graph.Path()).second) loader.Fail(fmt::format("{} includes itself", graph.Path()));
        const std::shared_ptr<void> close(nullptr, [&](void*) { open.erase(graph.Path()); });
        for (const Element* element : graph->elements) {
            if (!GetGraph().LoadShared(*element, loader)) OnLoadChild(*element, loader);
        }
    }

private:
    struct OpenFiles {
        std::set<std::string> paths;
    };

    Asset<GraphFile> graph;
};

/// Holds while its tests do.
class When final : public Decorator {
    REFLECT(When, Decorator);

protected:
    bool OnConditionCheck() override { return test.Hold(); }

private:
    Conditions test;
};

REGISTER(Selector);
REGISTER(RandomSelector);
REGISTER(Repeat, count);
REGISTER(Parallel, all);
REGISTER(SubTree, graph);
REGISTER(When, test);

} // namespace
} // namespace engine
