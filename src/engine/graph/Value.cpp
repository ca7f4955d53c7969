/*
 * Binds the text of graph fields to parameters while loading, and tests conditions on them at run
 * time. Parsing splits the text into groups of comparisons, whose operands are constants or
 * parameters. `Hold` reads the operands afresh on each call, so a changed parameter counts at
 * once.
 */
#include "engine/graph/Value.h"

#include "engine/graph/GraphCodecs.h"

namespace engine {

bool Conditions::Hold() const {
    const auto holds = [](const Test& test) { return Holds(test.left.Get(), test.compare, test.right.Get()); };
    // `any_of` over no groups is false, so the empty list needs its own check.
    return m_groups.empty() ||
           std::ranges::any_of(m_groups, [&](const auto& group) { return std::ranges::all_of(group, holds); });
}

Parameter& detail::BindParameter(std::string_view text, Loader& loader, bool added) {
    const auto parameters = loader.Owner().GetComponent<Parameters>();
    if (!text.starts_with('$') || !parameters) loader.Fail("write $name, a parameter of the object's graphs");
    // With `added` an unknown name is created, so only a lookup without it can fail below.
    Parameter* parameter = added ? &parameters->FindOrAdd(text.substr(1)) : parameters->Find(text.substr(1));
    if (!parameter)
        loader.Fail(fmt::format("there is no parameter {}; declare it in the graph or in <Parameters>", text));
    return *parameter;
}

void Codec<Conditions>::Parse(Conditions& value, std::string_view text, Loader& loader) {
    const auto groups = SplitWords(text, "|");
    value.m_groups.resize(groups.size());
    for (size_t group = 0; group < groups.size(); ++group) {
        const auto written = Comparison::ParseList(groups[group], loader);
        value.m_groups[group].resize(written.size());
        for (size_t i = 0; i < written.size(); ++i) {
            Conditions::Test& test = value.m_groups[group][i];
            test.compare = written[i].compare;
            ParseValue(test.left, written[i].left, loader);
            ParseValue(test.right, written[i].right, loader);
        }
    }
}

} // namespace engine
