/*
 * Builds each object's own nodes from shared and inline elements, and runs the started graphs in
 * an early and a late pass. A graph names itself as the loading one before it creates anything,
 * and each node made then takes its graph from there. Parameters and calculators are sifted out
 * first; what remains goes to the derived class's `Build`.
 */
#include "engine/graph/Graph.h"

#include "engine/content/Inheritance.h"
#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/State.h"
#include "engine/graph/GraphCodecs.h"

namespace engine {

struct Graph::Running {
    Running() {
        Engine::Current().AddStep(Phase::Graphs, [this] { Run(&Graph::Update); });
        Engine::Current().AddStep(Phase::LateGraphs, [this] { Run(&Graph::LateUpdate); });
    }

    void Run(void (Graph::*step)()) {
        graphs.ForEach([step](Graph& running) { running.RunHook("a graph", [&] { (running.*step)(); }); });
    }

    Roster<Graph> graphs;
    /// The one whose nodes are being made.
    Graph* loading = nullptr;
};

REGISTER(GraphNode);
REGISTER(Calculator);
REGISTER(Graph, graph);
REGISTER_ASSET(GraphFile, "Graph");

std::unique_ptr<GraphFile> GraphFile::Load(const ResourceFile& file) {
    return std::make_unique<GraphFile>(InheritedChildren(file.Xml()));
}

Object& GraphNode::Owner() const {
    return m_graph->Owner();
}

Parameters& GraphNode::GetParameters() const {
    return m_graph->GetParameters();
}

void GraphNode::OnLoaded(Loader& loader) {
    m_graph = State<Graph::Running>().loading;
    m_graph->m_nodes.push_back(this);
}

void Calculator::Refresh() {
    // In a ring of calculators the inner read returns here at once and gets the value as it
    // stands, instead of recursing without end.
    if (std::exchange(m_calculating, true)) return;
    GetGraph().RunHook("a calculator", [this] { OnCalculate(); });
    m_calculating = false;
}

Graph& Graph::Loading() {
    return *State<Running>().loading;
}

bool Graph::LoadShared(const Element& element, Loader& loader) {
    // What the object's own <Parameters> say holds over a shared graph's defaults.
    if (m_parameters->Declare(element, loader, false)) return true;
    const TypeInfo* type = TypeInfo::Find(element.name);
    if (!type || !type->IsA(Calculator::StaticType())) return false;
    m_calculators.push_back(loader.Create<Calculator>(element));
    return true;
}

void Graph::OnLoaded(Loader& loader) {
    State<Running>().loading = this;
    m_parameters = GetComponent<Parameters>();
    // A copy of the list, so that inline elements replace or extend it for this object and leave
    // the shared file as it was.
    std::vector<const Element*> elements = graph ? graph->elements : std::vector<const Element*>();
    for (const Element* element : m_inline) ReplaceOrAppend(elements, *element);
    // The predicate does the work as it filters: it declares the parameters and creates the
    // calculators.
    std::erase_if(elements, [&](const Element* element) { return LoadShared(*element, loader); });
    Build(elements, loader);
}

void Graph::OnActivated() {
    // On the first activation the graph is not yet added, so its nodes hear `OnActivated` before
    // any update; `OnStart` adds it then.
    if (m_hasStarted) State<Running>().graphs.Add(*this, m_seat);
    for (GraphNode* node : m_nodes) node->OnActivated();
}

void Graph::OnStart() {
    m_hasStarted = true;
    State<Running>().graphs.Add(*this, m_seat);
}

void Graph::OnDeactivated() {
    State<Running>().graphs.Remove(m_seat);
    for (GraphNode* node : m_nodes) node->OnDeactivated();
}

} // namespace engine
