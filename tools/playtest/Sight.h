#pragma once

#include "engine/core/Component.h"

#include "engine/math/Area.h"

namespace engine {
class Rect;
}

/// What a player can see and reach on the screen, and what scripts call it.
namespace playtest::Sight {

/// By component class, by a field of one ("SceneLobby.menuList[1]"), or by a name that `NameOf` gives. Where several
/// objects answer, one that is shown is preferred. Empty if the class or field exists but nothing is there now; fails
/// on a class or field that does not exist.
engine::Ref<engine::Object> Find(const std::string& name);

/// Gives each object a name that `Find` takes: the field that refers to it if there is one, else its path.
class Names {
public:
    Names();
    std::string Of(engine::Object& object) const;

private:
    std::map<const engine::Object*, std::string> m_byField;
};

/// Active, and neither faded out nor scaled to nothing.
bool IsShown(engine::Ref<engine::Object> object);
/// Its own rectangle, or that of the nearest object above it that has one.
engine::Rect& RectOf(engine::Object& object);
/// The part of the screen where it can show: the screen, less what the lists around it clip.
engine::Area VisiblePart(engine::Object& object);
/// Whether some of it lies on the screen and inside every list around it.
bool IsInView(engine::Object& object);
/// A part of the screen in the layout's units, from the top left, as the layout's sizes are given.
engine::Area InDesignUnits(engine::Area screen);
/// Why a tap at its middle would not reach it; empty if it would.
std::string WhyNotTappable(engine::Object& object);
/// The objects that take a press, and the labels, that are shown, in the order they are painted.
std::vector<engine::Ref<engine::Object>> LabelsAndControls();
/// The images that show a picture, drawn in its own shape rather than as a box or a backdrop, that are shown, in the
/// order they are painted; and where that picture shows.
std::vector<engine::Ref<engine::Object>> Pictures();
engine::Area PictureOf(engine::Object& object);
/// The tiles (`Image::IsTile`) that are shown, in the order they are painted.
std::vector<engine::Ref<engine::Object>> Tiles();

} // namespace playtest::Sight
