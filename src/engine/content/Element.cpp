#include "engine/content/Element.h"

#include <fmt/ranges.h>
#include <pugixml.hpp>

namespace engine {
namespace {

/// Copies pugixml's tree into ours, turning offsets into line numbers.
class Converter {
public:
    Converter(std::string_view xml, const char* buffer, std::string_view file) : m_buffer(buffer), m_file(file) {
        for (size_t at = xml.find('\n'); at != xml.npos; at = xml.find('\n', at + 1))
            m_lineEnds.push_back(static_cast<ptrdiff_t>(at));
    }

    SourceLine At(ptrdiff_t offset) const {
        return {m_file, static_cast<int>(std::ranges::lower_bound(m_lineEnds, offset) - m_lineEnds.begin()) + 1};
    }

    Element Convert(const pugi::xml_node& node) const {
        Element element{.name = node.name(), .text = node.child_value(), .source = At(node.name() - m_buffer)};
        for (const pugi::xml_attribute& attribute : node.attributes()) {
            const SourceLine source = At(attribute.name() - m_buffer);
            if (element.Has(attribute.name())) source.Fail(fmt::format("{} is given twice", attribute.name()));
            element.attributes.push_back({attribute.name(), attribute.value(), source});
        }
        for (const pugi::xml_node& child : node.children()) {
            if (child.type() == pugi::node_element) element.children.push_back(Convert(child));
        }
        return element;
    }

private:
    const char* m_buffer;
    std::string_view m_file;
    std::vector<ptrdiff_t> m_lineEnds;
};

} // namespace

void SourceLine::Fail(std::string_view problem) const {
    throw ContentError(file.empty() ? std::string(problem) : fmt::format("{}:{}: {}", file, line, problem));
}

Element Element::Parse(std::string_view xml, std::string_view file) {
    // Parsed in place, so that each name's address tells where in the file it stands.
    std::string buffer(xml);
    const Converter converter(xml, buffer.data(), file);
    pugi::xml_document document;
    const auto result = document.load_buffer_inplace(
        buffer.data(), buffer.size(), pugi::parse_default | pugi::parse_trim_pcdata, pugi::encoding_utf8);
    if (!result) converter.At(result.offset).Fail(fmt::format("not well-formed XML: {}", result.description()));
    return converter.Convert(document.document_element());
}

const Attribute* Element::Find(std::string_view attribute) const {
    const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
    return found == attributes.end() ? nullptr : &*found;
}

std::string_view Element::Text(std::string_view attribute) const {
    const Attribute* found = Find(attribute);
    return found ? std::string_view(found->value) : std::string_view();
}

void Element::AllowOnly(std::initializer_list<std::string_view> known) const {
    for (const Attribute& attribute : attributes) {
        if (std::ranges::find(known, attribute.name) != known.end()) continue;
        attribute.source.Fail(
            fmt::format("<{}> has no attribute {}; it has: {}", name, attribute.name, fmt::join(known, ", ")));
    }
}

} // namespace engine
