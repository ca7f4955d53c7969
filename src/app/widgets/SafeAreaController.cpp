/*
 * Turns the safe area into shares of the screen and sets them as a rectangle's anchors, once as it
 * wakes. `BOTH` fits both axes, while `WIDTH` keeps the present y and height.
 */
#include "app/Prelude.h"
#include "engine/content/Register.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Rect.h"

namespace game {
namespace {

/// Fits a rectangle that fills the screen into the part that no notch hides.
class SafeAreaController final : public Component {
    COMPONENT(SafeAreaController, Component);

public:
    /// `HEIGHT` adjusts nothing.
    enum class TYPE { BOTH, WIDTH, HEIGHT };

protected:
    void OnWake() override {
        // A rectangle set in the layout goes before the object's own.
        if (!rectTsm) rectTsm = GetComponent<Rect>();
        if (m_type == TYPE::HEIGHT) return;
        const Area safe = Input::SafeArea(), present = rectTsm->Anchors();
        const Vec2 screen = Screen::Size();
        const bool both = m_type == TYPE::BOTH;
        // On a screen 2000 wide, a safe area that starts at 100 and is 1800 wide gives x 0.05 and
        // width 0.9.
        rectTsm->SetAnchors({safe.x / screen.x, both ? safe.y / screen.y : present.y, safe.width / screen.x,
                             both ? safe.height / screen.y : present.height});
    }

private:
    OptionalRef<Rect> rectTsm;
    TYPE m_type = TYPE::BOTH;
};

constexpr auto EnumNames(SafeAreaController::TYPE) {
    // In the order of the enumerators, so both lists must change together.
    return std::to_array<std::string_view>({"BOTH", "WIDTH", "HEIGHT"});
}

REGISTER(SafeAreaController, rectTsm, m_type);

} // namespace
} // namespace game
