#pragma once

#include <memory>

#include "engine/content/Asset.h"
#include "engine/graph/Calculator.h"

namespace engine {

/// A file of graph elements that objects share, and that may extend another: `<Graph extends="...">`.
struct GraphFile {
    ASSET(GraphFile);

    std::vector<const Element*> elements;
};

/// What state machines and behaviour trees share: their elements come from the `graph` file and then from the
/// component's own children, and they run each frame from the component's start until it is deactivated.
class Graph : public Component {
    COMPONENT(Graph, Component);

public:
    using Requires = Parameters;

    Parameters& GetParameters() const { return *m_parameters; }

    /// The graph whose nodes are being made.
    static Graph& Loading();
    /// Takes a parameter's declaration or a calculator; returns false for any other element.
    bool LoadShared(const Element& element, Loader& loader);

protected:
    /// Builds the nodes from the elements that `LoadShared` did not take.
    virtual void Build(const std::vector<const Element*>& elements, Loader& loader) = 0;
    virtual void Update() = 0;
    virtual void LateUpdate() {}

    void OnLoadChild(const Element& child, Loader& loader) override { m_inline.push_back(&child); }
    void OnLoaded(Loader& loader) override;
    void OnActivated() override;
    void OnStart() override;
    void OnDeactivated() override;

private:
    friend class GraphNode;
    struct Running;

    Asset<GraphFile> graph;

    Ref<Parameters> m_parameters;
    std::vector<const Element*> m_inline;
    std::vector<std::unique_ptr<Calculator>> m_calculators;
    std::vector<GraphNode*> m_nodes;
    bool m_hasStarted = false;
    RosterSeat m_seat;
};

} // namespace engine
