#include "engine/content/Inheritance.h"

#include "engine/content/Resources.h"

namespace engine {
namespace {

constexpr int kDeepest = 16;

void Gather(const Element& root, int depth, std::vector<const Element*>& elements) {
    root.AllowOnly({"extends"});
    if (const Attribute* extends = root.Find("extends")) {
        const auto base = Resources::Find(extends->value, ".xml");
        if (!base || base->Xml().name != root.name)
            extends->source.Fail(fmt::format("there is no {} \"{}\"", root.name, extends->value));
        if (depth == kDeepest) extends->source.Fail("the file extends itself");
        Gather(base->Xml(), depth + 1, elements);
    }
    for (const Element& child : root.children) ReplaceOrAppend(elements, child);
}

} // namespace

std::vector<const Element*> ChildrenOf(const Element& element) {
    std::vector<const Element*> children;
    children.reserve(element.children.size());
    for (const Element& child : element.children) children.push_back(&child);
    return children;
}

void ReplaceOrAppend(std::vector<const Element*>& elements, const Element& element) {
    const auto same = std::ranges::find_if(elements, [&](const Element* other) {
        return element.Has("name") && other->name == element.name && other->Text("name") == element.Text("name");
    });
    if (same == elements.end()) {
        elements.push_back(&element);
    } else {
        *same = &element;
    }
}

std::vector<const Element*> InheritedChildren(const Element& root) {
    std::vector<const Element*> elements;
    Gather(root, 0, elements);
    return elements;
}

} // namespace engine
