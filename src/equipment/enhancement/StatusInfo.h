#pragma once

#include "account/CDBCharEnhance.h"
#include "app/Prelude.h"

namespace engine {
class Image;
class Label;
} // namespace engine

namespace game {

/// One line of an enhancement list. For a stat that is still locked it names the chapter to clear instead.
class StatusInfo final : public Component {
    COMPONENT(StatusInfo, Component);

public:
    // The values are as they are stored. A stat that is not shown hides the line.
    void SetValue(CDBCharEnhance::eType type, float value);
    void SetRange(CDBCharEnhance::eType type, float min, float max);
    void SetValueColor(Color color);

private:
    void Show(CDBCharEnhance::eType type, const std::string& figures);

    Ref<Image> imgIcon;
    Ref<Label> txtName, txtValue, txtLockState;
    Ref<Object> goOpenState, goLockState;
};

} // namespace game
