#include "engine/content/Comparison.h"

#include "engine/content/Codec.h"

namespace engine {

std::vector<Comparison> Comparison::ParseList(std::string_view text, Loader& loader) {
    std::vector<Comparison> all;
    for (const std::string_view written : SplitWords(text, ",")) {
        const auto words = SplitWords(written);
        Comparison& test = all.emplace_back(words[0]);
        if (words.size() == 3) {
            ParseValue(test.compare, words[1], loader);
            test.right = words[2];
        } else if (words.size() != 1) {
            loader.Fail(fmt::format("\"{}\" is no test; write \"flag\", \"!flag\" or \"speed above 1\"", written));
        } else if (test.left.starts_with('!')) {
            test = {test.left.substr(1), Compare::Equal};
        }
    }
    return all;
}

} // namespace engine
