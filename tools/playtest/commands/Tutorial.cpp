// Following the lobby's tutorial, and looking at the battle's hints.

#include <span>

#include "battle/tutorial/SceneBattleTutorials.h"
#include "battleui/hud/BattleHints.h"
#include "battleui/hud/UIPlayerHp.h"
#include "engine/core/Scenes.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavTile.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "engine/ui/widgets/Control.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Stick.h"
#include "lobby/tutorial/TutorialHighlight.h"
#include "playtest/Command.h"
#include "playtest/Hand.h"
#include "playtest/Sight.h"
#include "units/monsters/Arena.h"

namespace playtest {

using namespace game;

namespace {

/// Lets a popup finish opening, as a player would.
constexpr double kSecondsToLook = 0.4;

/// Less than this, in design units across and down, is a brush of the edges rather than hiding.
constexpr float kTouching = 3;
/// Backdrops larger than this share of the screen are what hints stand on, not what they hide.
constexpr float kLargestShare = 0.2f;

bool Hides(Area cover, Area shown) {
    const Area both = Sight::InDesignUnits(cover.Intersect(shown));
    return both.width > kTouching && both.height > kTouching;
}

/// Whether the edge of `frame` runs across `shown`: some of it lies inside, and some outside.
bool Straddles(Area frame, Area shown) {
    const Area inside = Sight::InDesignUnits(shown.Intersect(frame)), whole = Sight::InDesignUnits(shown);
    return inside.width > kTouching && inside.height > kTouching &&
           (inside.width < whole.width - kTouching || inside.height < whole.height - kTouching);
}

/// Where an object shows: a text by its lines, a control by its rectangle, a picture by its drawing.
std::vector<Area> Showing(Object& object) {
    if (const auto label = object.GetComponent<Label>())
        return label->Text().empty() ? std::vector<Area>() : label->ScreenLines();
    const Area screen = Screen::Bounds();
    const auto small = [&](Area area) {
        return area.width * area.height <= kLargestShare * screen.width * screen.height;
    };
    if (object.GetComponent<Control>()) {
        const Area area = Sight::RectOf(object).ScreenArea();
        return small(area) ? std::vector{area} : std::vector<Area>();
    }
    std::vector<Area> areas;
    if (const Area picture = Sight::PictureOf(object); !picture.IsEmpty() && small(picture)) areas.push_back(picture);
    // A tile that is no control, such as a locked talent's.
    if (Image::IsTile(object)) {
        if (const Area box = Sight::RectOf(object).ScreenArea(); small(box)) areas.push_back(box);
    }
    return areas;
}

/// The texts, controls and pictures that are shown, each once.
std::vector<Ref<Object>> InSight() {
    std::vector<Ref<Object>> all = Sight::LabelsAndControls();
    for (const Ref<Object>& picture : Sight::Pictures()) {
        if (std::ranges::find(all, picture) == all.end()) all.push_back(picture);
    }
    for (const Ref<Object>& tile : Sight::Tiles()) {
        if (std::ranges::find(all, tile) == all.end()) all.push_back(tile);
    }
    return all;
}

bool HidesAny(std::span<const Area> covers, std::span<const Area> showing) {
    return std::ranges::any_of(covers, [&](Area cover) {
        return std::ranges::any_of(showing, [&](Area shown) { return Hides(cover, shown); });
    });
}

/// In a run: what the battle's hints that are shown, their texts and pictures alike, hide of the player, the bar over
/// it, the stick, the floor's obstacles, and the texts, controls and pictures over the fight. The bars and numbers over
/// monsters come and go too fast to count.
Answer BattleHintCovers() {
    Answer hidden = Answer::array();
    const Ref<SceneBattleTutorials> tutorials = FindComponent<SceneBattleTutorials>();
    if (!tutorials) return hidden;
    std::vector<Area> covers;
    for (const Ref<Object>& object : InSight()) {
        if (!object->IsUnder(tutorials->Owner())) continue;
        const Ref<Label> label = object->GetComponent<Label>();
        if (label && !label->Text().empty())
            covers.push_back(label->GetRect().ScreenArea());
        else if (!label)
            covers.push_back(Sight::PictureOf(*object));
    }
    std::erase_if(covers, [](Area cover) { return cover.IsEmpty(); });
    if (covers.empty()) return hidden;
    if (const Area player = BattleHints::PlayerArea(); HidesAny(covers, std::span(&player, 1)))
        hidden.push_back("player");
    if (const Ref<Stick> stick = Stick::Current();
        stick && stick->Owner().ActiveInHierarchy() && HidesAny(covers, stick->DrawnAreas()))
        hidden.push_back("stick");
    const Sight::Names names;
    if (const Ref<Camera> camera = Camera::Main()) {
        for (const Ref<NavObstacle>& obstacle : Arena::Get().Obstacles()) {
            const NavFootprint footprint = obstacle->Footprint();
            const Area area = camera->WorldToScreen(footprint.center, footprint.Extent());
            if (obstacle->ActiveInHierarchy() && HidesAny(covers, std::span(&area, 1)))
                hidden.push_back(names.Of(obstacle->Owner()));
        }
    }
    const Ref<UIPlayerHp> bar = UIPlayerHp::Instance();
    const std::vector<Canvas*> overWorld = Canvas::All(CanvasSpace::World);
    for (const Ref<Object>& object : InSight()) {
        if (object->IsUnder(tutorials->Owner()) || !Sight::IsInView(*object)) continue;
        const bool inWorld =
            std::ranges::find(overWorld, object->GetComponentInParent<Canvas>().Get()) != overWorld.end();
        if (inWorld && !(bar && object->IsUnder(bar->Owner()))) continue;
        if (HidesAny(covers, Showing(*object))) hidden.push_back(names.Of(*object));
    }
    return hidden;
}

/// In a run: the stick's ring and knob, and the texts, controls and pictures over the fight, that hide the player or
/// the bar over it.
Answer PlayerCovers() {
    Answer hidden = Answer::array();
    const Area player = BattleHints::PlayerArea();
    if (player.IsEmpty()) Fail("there is no player");
    const std::span<const Area> shown(&player, 1);
    if (const Ref<Stick> stick = Stick::Current();
        stick && stick->Owner().ActiveInHierarchy() && HidesAny(stick->DrawnAreas(), shown))
        hidden.push_back("stick");
    const std::vector<Canvas*> overWorld = Canvas::All(CanvasSpace::World);
    const Sight::Names names;
    for (const Ref<Object>& object : InSight()) {
        const bool inWorld =
            std::ranges::find(overWorld, object->GetComponentInParent<Canvas>().Get()) != overWorld.end();
        if (inWorld || object->GetComponent<Stick>() || !Sight::IsInView(*object)) continue;
        if (HidesAny(Showing(*object), shown)) hidden.push_back(names.Of(*object));
    }
    return hidden;
}

Ref<Rect> Pointed() {
    const Ref<TutorialHighlight> highlight = FindComponent<TutorialHighlight>();
    return highlight ? highlight->Pointed() : nullptr;
}

} // namespace

// highlight: the name of what the tutorial points at, or null.
COMMAND("highlight") {
    return Pointed() ? Answer(Pointed()->Name()) : Answer();
}

// hint covers: the texts, controls and pictures that the lobby tutorial's hint or hand hides, but for what it points
// at; in a run, what the battle's hints hide.
COMMAND("hint covers") {
    Answer hidden = Answer::array();
    const Ref<TutorialHighlight> highlight = FindComponent<TutorialHighlight>();
    const Ref<Rect> pointed = highlight ? highlight->Shown() : nullptr;
    if (!pointed) return highlight ? hidden : BattleHintCovers();
    std::vector<Area> covers;
    for (const Area& part : highlight->HandCovers()) covers.push_back(part);
    if (const Ref<Object> hint = Sight::Find("TutorialHighlight.hint"); Sight::IsShown(hint))
        covers.push_back(Sight::RectOf(*hint).ScreenArea());
    const Area frame = Sight::RectOf(*Sight::Find("TutorialHighlight.frame")).ScreenArea();
    const Sight::Names names;
    for (const Ref<Object>& object : InSight()) {
        if (object->IsUnder(highlight->Owner()) || !Sight::IsInView(*object)) continue;
        const std::vector<Area> showing = Showing(*object);
        // What the target shows must lie inside the frame, not under its edge.
        const bool isHidden = object->IsUnder(pointed->Owner())
                                  ? std::ranges::any_of(showing, [&](Area shown) { return Straddles(frame, shown); })
                                  : HidesAny(covers, showing);
        if (isHidden) hidden.push_back(names.Of(*object));
    }
    return hidden;
}

// player covers: in a run, what over the fight hides the player or the bar over it, the stick among them.
COMMAND("player covers") {
    return PlayerCovers();
}

// follow [TAPS]: waits for the tutorial to point at something, and taps there.
COMMAND("follow") {
    for (auto taps = static_cast<int>(args.NumberOr(1)); taps > 0; --taps) {
        driver.RunUntil([] { return static_cast<bool>(Pointed()); }, Driver::kPatience, "a highlight");
        Hand::Tap(driver, Pointed()->ScreenArea().Center());
        driver.RunSeconds(kSecondsToLook);
    }
    return true;
}

} // namespace playtest
