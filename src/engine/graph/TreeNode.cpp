/*
 * Drives a behaviour tree: a tick passes from a node's decorators to its `Run`, and in a sequence
 * on to its children. The active flag links these calls, since an `Abort` from below clears it in
 * mid-tick and nothing more is started. While loading, child elements become decorators or child
 * nodes.
 */
#include "engine/graph/TreeNode.h"

#include "engine/graph/Graph.h"
#include "engine/graph/GraphCodecs.h"

namespace engine {
namespace {

bool IsDecorator(const Element& element) {
    const TypeInfo* type = TypeInfo::Find(element.name);
    return type && type->IsA(Decorator::StaticType());
}

} // namespace

REGISTER(Decorator, invert, aborts);
REGISTER(TreeNode, weight);
REGISTER(TreeAction);
REGISTER(Composite);
REGISTER(Sequence);

void TreeNode::OnLoadChild(const Element& child, Loader& loader) {
    m_decorators.push_back(loader.Create<Decorator>(child));
}

bool TreeNode::DecoratorsHold(bool onlyAborting) {
    return std::ranges::all_of(m_decorators, [&](const auto& decorator) {
        return (onlyAborting && !decorator->aborts) || decorator->OnConditionCheck() != decorator->invert;
    });
}

TreeNode::Status TreeNode::Tick() {
    // A node that faults has failed, and the tree goes on.
    Status status = Status::Failure;
    GetGraph().RunHook(Type().name, [&] {
        // A running node asks only its aborting decorators. If one fails, the status stays Failure
        // and the node is aborted below; a node not yet started just fails, without `Leave`.
        if (!DecoratorsHold(m_active)) return;
        if (!std::exchange(m_active, true)) Enter();
        if (m_active) status = Run();
    });
    if (!m_active) return Status::Failure;
    if (status != Status::Running) Abort();
    return status;
}

void TreeNode::Abort() {
    // Cleared before `Leave`, so that a second abort from inside it does nothing.
    if (!std::exchange(m_active, false)) return;
    GetGraph().RunHook(Type().name, [this] {
        Leave();
        for (const auto& decorator : m_decorators) decorator->OnEnd();
    });
}

void TreeAction::Enter() {
    m_status = Status::Running;
    OnStart();
}

TreeNode::Status TreeAction::Run() {
    if (m_status == Status::Running) OnExecute();
    return m_status;
}

void Composite::OnLoadChild(const Element& child, Loader& loader) {
    if (IsDecorator(child)) return Super::OnLoadChild(child, loader);
    m_children.push_back(loader.Create<TreeNode>(child));
}

void Composite::Leave() {
    for (const auto& child : m_children) child->Abort();
}

std::unique_ptr<TreeNode> Sequence::Of(const std::vector<const Element*>& elements, Loader& loader) {
    auto sequence = std::make_unique<Sequence>();
    for (const Element* element : elements) sequence->OnLoadChild(*element, loader);
    sequence->OnLoaded(loader);
    return sequence;
}

TreeNode::Status Sequence::RunWhile(Status carryOn) {
    // Stays on a running child, so the next tick resumes there. An aborted child returns Failure,
    // which tells a selector to go on, and only `IsActive` stops that.
    for (; m_next < m_children.size() && IsActive(); ++m_next) {
        if (const Status status = m_children[m_next]->Tick(); status != carryOn) return status;
    }
    return carryOn;
}

} // namespace engine
