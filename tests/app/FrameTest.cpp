/*
 * Exercises the app layer's shared pieces on small scenes that the tests write or build: adopted
 * singletons, the popup registry, the loading overlay, lobby panels, the weighted picker,
 * formatted texts and small widgets. A test sets up its objects, lets game time pass by frames or
 * seconds, then reads labels, scales or active states. Callbacks and panel hooks write to `Probe`,
 * and taking its text shows how often and in which order they ran.
 */
#include <set>

#include "app/CChanceData.h"
#include "app/GlobalUtil.h"
#include "app/navigation/PanelManager.h"
#include "app/navigation/SceneLoadManager.h"
#include "app/popups/PopupManager.h"
#include "app/popups/UIPopupLoading.h"
#include "app/popups/UIPopupMessage.h"
#include "app/popups/UIPopupSystem.h"
#include "data/text/KroString.h"
#include "engine/content/Register.h"
#include "engine/graph/Parameters.h"
#include "engine/input/Input.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Label.h"
#include "support/EngineTest.h"
#include "support/Probe.h"

namespace game {
namespace {

// An empty singleton component. It is registered so that a scene file can place it by its tag.
class TestManagerOfOne final : public Singleton<TestManagerOfOne> {
    COMPONENT(TestManagerOfOne, Singleton<TestManagerOfOne>);
};
REGISTER(TestManagerOfOne);

// Writes one word per hide, so a test can count them. The page check below leaves this class out
// by type, since it is registered like a real panel but has no page.
class TestPanel final : public PanelLobby {
    COMPONENT(TestPanel, PanelLobby);

protected:
    void OnHide() override { Probe::Write("hide"); }
};
REGISTER(TestPanel);

class FrameTest : public EngineTest {
protected:
    // The tree is kept in `m_ui`, where `TextOf` looks its labels up; call this before reading
    // any.
    void AddPopups() {
        m_ui = Build(
            R"(<Canvas><PopupManager/><Rect extends="UI/Popups/System"/><Rect extends="UI/Popups/Message"/><Rect extends="UI/Popups/Loading"/></Canvas>)");
    }
    std::string TextOf(std::string_view name) const { return m_ui->Find(name)->GetComponent<Label>()->Text(); }

    Ref<Object> m_ui;
};

TEST_F(FrameTest, ASingletonInASceneIsAdoptedAndOutlivesLaterCopies) {
    WriteResource("Scenes/Own.xml", R"(<Scene><Object name="placed"><TestManagerOfOne/></Object></Scene>)");
    Scenes::Load("Own");
    RunFrames();
    // Being placed in a scene is not enough: the object is adopted by the first call of
    // `Instance()`, which takes it instead of making a new one. Its name, "placed", proves that.
    EXPECT_FALSE(TestManagerOfOne::IsInstanceExists());
    const Ref<TestManagerOfOne> first = &TestManagerOfOne::Instance();
    EXPECT_EQ(first->Name(), "placed");

    WriteResource("Scenes/Empty.xml", "<Scene/>");
    // Loading "Own" again brings a second copy, and "Empty" brings none. The first instance must
    // survive both the rival and the unloading of its scene.
    for (const char* scene : {"Own", "Empty"}) {
        Scenes::Load(scene);
        RunFrames();
        EXPECT_EQ(first, &TestManagerOfOne::Instance());
    }
    SingletonGroup::DestroyImmediate();
    // With the adopted one destroyed, the next call makes a new object, named after its class.
    EXPECT_EQ(TestManagerOfOne::Instance().Name(), "TestManagerOfOne");
}

TEST_F(FrameTest, TheMessageBoxAnswersBeforeItHidesAndOnlyForItsLatestMessage) {
    // Without a registry in the scene the call reports failure instead of showing anything.
    EXPECT_FALSE(UIPopupMessage::ShowOK("no registry yet"));
    AddPopups();
    PopupManager::HideAll();
    // Replaced by the next message before anyone answers, so its callback must never write.
    UIPopupMessage::ShowYN("", "first", [](bool) { Probe::Write("first"); });
    UIPopupMessage::ShowYN(
        "", "second",
        [](bool yes) { Probe::Write(fmt::format("{} {}", yes, PopupManager::IsActive<UIPopupMessage>())); }, "",
        "Later");
    RunFrames();
    // An empty button text falls back to the default "Yes", while "Later" replaces the default of
    // the other button.
    EXPECT_EQ(TextOf("btnY/label") + TextOf("btnN/label"), "YesLater");

    m_ui->Find("btnY")->GetComponent<Button>()->OnClick();
    // The first word is the answer; the second says that the box was still active while the
    // callback ran.
    EXPECT_EQ(Probe::Take(), "true true");
    EXPECT_FALSE(PopupManager::IsActive<UIPopupMessage>());

    PopupManager::ActivePopup<UIPopupSystem>();
    // This popup closes by itself: it is still up after 3.1 seconds and gone by 3.3.
    RunSeconds(3.1);
    EXPECT_TRUE(PopupManager::IsActive<UIPopupSystem>());
    RunSeconds(0.2);
    EXPECT_FALSE(PopupManager::IsActive<UIPopupSystem>());
}

TEST_F(FrameTest, TheOverlayStaysWhileAnyWaitIsHeldAndASceneLoadReleasesItsOwn) {
    AddPopups();
    // Holds are counted by key: two ON calls for "a" need two OFF calls. An OFF for a key that is
    // not held takes nothing from the others.
    UIPopupLoading::ON("a");
    UIPopupLoading::ON("a");
    UIPopupLoading::OFF("a");
    UIPopupLoading::OFF("never held");
    RunSeconds(1);
    EXPECT_EQ(TextOf("txtLoading"), "Loading..");
    UIPopupLoading::OFF("a");
    EXPECT_FALSE(PopupManager::IsActive<UIPopupLoading>());

    UIPopupLoading::ON(UIPopupLoading::kSceneLoad);
    // The dots start over when the overlay is shown again, though the last wait had reached two.
    EXPECT_EQ(TextOf("txtLoading"), "Loading.");
    WriteResource("Scenes/Extra.xml", "<Scene/>");
    // Nobody calls OFF for `kSceneLoad` here; finishing the load releases it, for an additive
    // scene too.
    SceneLoadManager::Instance().LoadSceneAsync("Extra", SceneMode::Additive);
    RunFrames(2);
    EXPECT_FALSE(PopupManager::IsActive<UIPopupLoading>());
    EXPECT_EQ(SceneLoadManager::Instance().strCurrent, "Extra");
}

TEST_F(FrameTest, EverySwitchHidesTheOtherPanelsAndSkipsDeadOnes) {
    PanelManager& panels = PanelManager::Instance();
    const auto panel = Build(R"(<Template active="false"><TestPanel/></Template>)");
    panels.AddPanel(panel->GetComponent<PanelLobby>());
    panels.ChangePanel("SHOP");
    panels.ChangePanel(PANEL::SHOP);
    panels.ChangePanel("NOWHERE");
    // Three calls give one hide: asking again for the current page, or for a name that is no page,
    // is not a switch.
    EXPECT_EQ(Probe::Take(), "hide");

    // The manager still lists the destroyed panel, so the next switch has to pass over it.
    panel->DestroyImmediate();
    panels.ChangePanel(PANEL::ENHANCE);
    // ENHANCE has no page of its own and is shown by TALENT. The previous page is still SHOP, so
    // "NOWHERE" left no trace.
    EXPECT_EQ(panels.CurrentPanel(), PANEL::TALENT);
    EXPECT_EQ(panels.PrevPanel(), PANEL::SHOP);
    EXPECT_FALSE(panels.GetPanel<TestPanel>());
}

TEST_F(FrameTest, EveryLobbyPageNamesAPanelClassAndEveryPanelClassHasAPage) {
    std::set<std::string_view> listed;
    for (size_t index = 0; index < PanelKeys().size(); ++index) {
        const auto page = static_cast<PANEL>(index);
        // A page shown by another one needs no class; only pages that show themselves are looked
        // up.
        if (ShownBy(page) != page) continue;
        const std::string_view key = PanelKeys()[index];
        const TypeInfo* type = TypeInfo::Find(key);
        EXPECT_TRUE(type && type->IsA(PanelLobby::StaticType())) << key;
        listed.insert(key);
    }
    // A class that others build on, as `PanelLobby` itself, shows no page.
    std::set<const TypeInfo*> bases;
    // Whatever is a base of some type goes in here, so the loop below asks for a page from leaf
    // classes only.
    for (const TypeInfo* type : TypeInfo::All()) bases.insert(type->base);
    for (const TypeInfo* type : TypeInfo::All()) {
        const bool isPanel = type->IsA(PanelLobby::StaticType()) && type != &TestPanel::StaticType();
        if (isPanel && !bases.contains(type))
            EXPECT_TRUE(listed.contains(type->name)) << type->name << " is a panel without a page";
    }
}

TEST_F(FrameTest, ThePickerDrawsByWeight) {
    CChanceData<int> picker;
    // An empty picker gives the default value instead of failing.
    EXPECT_EQ(picker.GetRandom(), 0);
    // Weights of zero and below are never drawn, which leaves 1 and 3. Item 3 gets three draws in
    // four, about 3000 of 4000; the tolerance of 100 is over three standard deviations.
    for (const auto& [item, weight] : {std::pair{1, 1}, {2, 0}, {3, 3}, {4, -5}}) picker.AddData(item, weight);
    std::map<int, int> drawn;
    for (int i = 0; i < 4000; ++i) ++drawn[picker.GetRandom()];
    EXPECT_EQ(drawn.size(), 2u);
    EXPECT_NEAR(drawn[3], 3000, 100);
}

TEST_F(FrameTest, TimesAndPricesFollowTheLanguage) {
    // One second short of a day still shows as a clock. From a day on it turns to days, hours and
    // minutes: 26.05 hours are 1 day, 2 hours and 3 minutes.
    EXPECT_EQ(GlobalUtil::GetTime(Span::FromSeconds(86399)), "23:59:59");
    EXPECT_EQ(GlobalUtil::GetTime(Span::FromHours(26.05)), "1d 2h 3m");
    EXPECT_EQ(GlobalUtil::GetPrice("1.99"), "$1.99");
    // A text that is no number passes through without a currency sign.
    EXPECT_EQ(GlobalUtil::GetPrice("Free"), "Free");
    KroString::SetLocalize(KroString::eLocalize::KOR);
    EXPECT_EQ(GlobalUtil::GetPrice("1200"), "₩1,200");
}

TEST_F(FrameTest, TheSmallWidgetsScaleFlipFitAndWrite) {
    Input::SetSafeArea({0, 80, 720, 1100});
    m_ui = Build(
        R"(<Canvas><Rect name="safe"><SafeAreaController/></Rect><Button name="button" scale="2"><UButtonScale/></Button>
        <Image name="book"><USpriteImage _Style="pingPong" _Lists="Texture/Ico_UI/Plus, Texture/Ico_UI/Minus, Texture/Ico_UI/Star"/></Image>
        <Label name="label"><StateMachine><String name="s" value="one"/>
          <State name="only"><UISetTextLabel _String="$s" _ChangeTimingUpdate="true"/></State></StateMachine></Label>
        <Label name="old"><StateMachine><State name="only">
          <UISetTextLabel _SerializeVersion="0" _OldString="first form" _String="ignored"/></State></StateMachine></Label></Canvas>)");
    EXPECT_NEAR(m_ui->Find("safe")->GetComponent<Rect>()->ScreenArea().y, 80, 0.01f);

    std::string pages;
    for (int page = 0; page < 6; ++page) {
        // The shorter first wait keeps the later readings away from the moment at which a page
        // turns.
        RunSeconds(page == 0 ? 0.1 : 0.2);
        // "Texture/Ico_UI/" has 15 characters, so this takes the first letter of the sprite's
        // name.
        pages += m_ui->Find("book")->GetComponent<Image>()->GetSprite().Path().substr(15, 1);
    }
    // Ping-pong turns back at the last page without showing it twice.
    EXPECT_EQ(pages, "PMSMPM");

    EXPECT_EQ(TextOf("label"), "one");
    // No frame runs before the next check: the label follows the parameter as soon as it is set.
    m_ui->Find("label")->GetComponent<Parameters>()->Set("s", std::string("two"));
    EXPECT_EQ(TextOf("label"), "two");
    // Data of version 0 keeps its text in `_OldString`, which wins over `_String`.
    EXPECT_EQ(TextOf("old"), "first form");

    const auto button = m_ui->Find("button");
    for (const auto& [kind, scale] :
         {std::pair{InputEvent::Kind::PointerDown, 2.1f}, {InputEvent::Kind::PointerUp, 2.2f}}) {
        Input::Push({kind, {360, 640}});
        RunSeconds(0.3);
        // The scale stays at 2.2 after the release, and switching the button off restores the 2 it
        // was built with.
        EXPECT_FLOAT_EQ(button->LocalScale().x, scale);
    }
    button->SetActive(false);
    EXPECT_EQ(button->LocalScale().x, 2);
}

} // namespace
} // namespace game
