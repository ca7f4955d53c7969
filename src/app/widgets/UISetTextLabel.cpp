#include "app/Prelude.h"
#include "engine/graph/GraphCodecs.h"
#include "engine/graph/StateMachine.h"
#include "engine/ui/widgets/Label.h"

namespace game {
namespace {

/// Writes a text into a label as its state begins, and if asked whenever the text's parameter changes.
class UISetTextLabel final : public StateBehaviour {
    REFLECT(UISetTextLabel, StateBehaviour);

protected:
    void OnActivated() override {
        if (_ChangeTimingUpdate && _String.Bound()) _String.Bound()->changed.Add(this, &UISetTextLabel::UpdateText);
    }
    void OnDeactivated() override {
        if (_String.Bound()) _String.Bound()->changed.Remove(this);
    }
    void OnStateBegin() override { UpdateText(); }

private:
    void UpdateText() {
        if (const Ref<Label> label = _Text ? Ref<Label>(_Text) : GetComponent<Label>()) label->SetText(_String.Get());
    }

    /// By default the machine's own object's.
    OptionalRef<Label> _Text;
    Value<std::string> _String;
    bool _ChangeTimingUpdate = false;
};

REGISTER(UISetTextLabel, _Text, _String, _ChangeTimingUpdate);

} // namespace
} // namespace game
