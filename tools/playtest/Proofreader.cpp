#include "playtest/Proofreader.h"

#include <fmt/ranges.h>

#include "data/TableManager.h"
#include "data/text/KroString.h"
#include "data/text/Spacing.h"
#include "engine/ui/tween/TweenAlpha.h"
#include "engine/ui/widgets/Label.h"
#include "playtest/Arguments.h"
#include "playtest/Sight.h"

namespace playtest {
namespace {

using namespace engine;
using namespace game;

/// Below this opacity a text on a panel can hardly be read.
constexpr float kFaintest = 0.5f;

/// Empty if it has none.
std::string_view FaultOf(const Label& label) {
    const std::string& text = label.Text();
    const auto has = [&](std::string_view part) { return text.find(part) != text.npos; };
    if (has("TXT_") || TableManager::_STRING_SYSTEM().GetRow(text)) return "shows a key";
    if (has("{") || has("[#")) return "has an unfilled {...} or [#...] slot";
    if (text.empty() && label.PaintsBox()) return "is an empty box";
    if (label.HasMissingGlyphs()) return "has a character that no font has";
    // A text is shown plainly or not at all, unless it is fading in or out; one that waits to be possible takes a
    // style that says so.
    if (!text.empty() && label.Alpha() < kFaintest && !label.GetComponent<TweenAlpha>()) return "is too faint to read";
    if (const std::string_view fault = KroString::SpacingFault(KroString::_Localize(), text); !fault.empty())
        return fault;
    if (label.Overflows()) return "does not fit";
    return {};
}

} // namespace

void Proofreader::ChooseLanguage(std::string_view name) {
    for (int index = 0; index < KroString::SuppotedLanguageCount; ++index) {
        const auto language = static_cast<KroString::eLocalize>(index);
        if (KroString::NameOf(language) == name) return KroString::SetLocalize(language);
    }
    Fail(fmt::format("there is no language \"{}\"", name));
}

void Proofreader::Read() {
    for (const Ref<Object>& object : Sight::LabelsAndControls()) {
        const auto label = object->GetComponent<Label>();
        if (!label) continue;
        if (const std::string_view fault = FaultOf(*label); !fault.empty())
            m_faults.insert(fmt::format("{} {}: {}", Sight::Names().Of(*object), fault, label->Text()));
    }
}

void Proofreader::Finish() const {
    if (!m_faults.empty()) Fail(fmt::format("{}", fmt::join(m_faults, "; ")));
}

} // namespace playtest
