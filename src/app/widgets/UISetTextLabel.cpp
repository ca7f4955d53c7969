#include "app/Prelude.h"
#include "engine/graph/GraphCodecs.h"
#include "engine/graph/StateMachine.h"
#include "engine/ui/widgets/Label.h"

namespace game {
namespace {

/// Writes a text into a label as its state begins, and if asked whenever the text's parameter changes.
class UISetTextLabel final : public StateBehaviour {
    REFLECT(UISetTextLabel, StateBehaviour);

public:
    static constexpr int kCurrentSerializeVersion = 2;

protected:
    void OnActivated() override {
        Upgrade();
        if (_ChangeTimingUpdate && _String.Bound()) _String.Bound()->changed.Add(this, &UISetTextLabel::UpdateText);
    }
    void OnDeactivated() override {
        if (_String.Bound()) _String.Bound()->changed.Remove(this);
    }
    void OnStateBegin() override { UpdateText(); }

private:
    /// A layout of the first form names its label and text in fields of their own.
    void Upgrade() {
        if (_SerializeVersion < 1) {
            _Text = _OldText;
            _String = _OldString;
        }
        // The second form had no default label; an empty one is now the machine's own object's, as `UpdateText` has it.
        _SerializeVersion = kCurrentSerializeVersion;
    }

    void UpdateText() {
        if (const Ref<Label> label = _Text ? Ref<Label>(_Text) : GetComponent<Label>()) label->SetText(_String.Get());
    }

    /// By default the machine's own object's.
    OptionalRef<Label> _Text;
    Value<std::string> _String;
    bool _ChangeTimingUpdate = false;
    /// A layout that does not say is of the present form.
    int _SerializeVersion = kCurrentSerializeVersion;
    OptionalRef<Label> _OldText;
    std::string _OldString;
};

REGISTER(UISetTextLabel, _Text, _String, _ChangeTimingUpdate, _SerializeVersion, _OldText, _OldString);

} // namespace
} // namespace game
