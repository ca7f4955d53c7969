#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fault.h"

namespace engine {

/// A mistake in a content file. Its message begins with the file and line.
class ContentError : public Fault {
public:
    using Fault::Fault;
};

struct SourceLine {
    /// Lives as long as the parsed file does.
    std::string_view file;
    int line = 0;

    [[noreturn]] void Fail(std::string_view problem) const;
};

struct Attribute {
    std::string name;
    std::string value;
    SourceLine source;
};

/// An XML element. Those of resource files live as long as the engine, so loaded things may point at them.
struct Element {
    std::string name;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    /// The text between its tags, trimmed.
    std::string text;
    SourceLine source;

    /// `file` must outlive the result.
    static Element Parse(std::string_view xml, std::string_view file);

    const Attribute* Find(std::string_view attribute) const;
    bool Has(std::string_view attribute) const { return Find(attribute) != nullptr; }
    /// An attribute's text, empty if it is absent.
    std::string_view Text(std::string_view attribute) const;
    /// Fails if the element has an attribute that is not one of these.
    void AllowOnly(std::initializer_list<std::string_view> known) const;
    [[noreturn]] void Fail(std::string_view problem) const { source.Fail(problem); }

    // Defined in Codec.h.
    /// An attribute's value, or `fallback` if it is absent.
    template <class T>
    T Get(std::string_view attribute, T fallback) const;
    /// An attribute that must be there.
    template <class T>
    T Require(std::string_view attribute) const;
};

} // namespace engine
