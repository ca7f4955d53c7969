/*
 * Builds objects from XML templates and checks how attributes reach component fields, how one
 * template extends another and how mistakes are reported. TestDoor has a field of many kinds, and
 * TestVaultDoor derives from it to show that inherited fields are bound too. Door.xml, written
 * before each test, is the template that the tests instantiate, extend or refer to.
 */
#include "engine/content/Register.h"
#include "support/EngineTest.h"
#include "support/Probe.h"

namespace engine {
namespace {

class TestDoor : public Component {
    COMPONENT(TestDoor, Component);

public:
    struct Key {
        int id = 0;
        Color color;
        FIELDS(id, color)
    };

    float seconds = 0;
    Ease ease = Ease::Linear;
    Ref<Object> leaf;
    // May stay empty, whereas an unbound Ref such as leaf is a ContentError.
    OptionalRef<Probe> bell;
    std::vector<Ref<Object>> hinge;
    std::vector<Key> keys;
    Template<Probe> dust;
    Event<int> onKnock;
};
REGISTER(TestDoor, seconds, ease, leaf, bell, hinge, keys, dust, onKnock);

class TestVaultDoor final : public TestDoor {
    COMPONENT(TestVaultDoor, TestDoor);

public:
    int code = 0;
};
// Names only its own field; those of TestDoor still bind, as the extension test shows with seconds
// and keys.
REGISTER(TestVaultDoor, code);

class BlueprintTest : public EngineTest {
protected:
    BlueprintTest() {
        // The delimiter x is needed because the text holds a parenthesis followed by a quote,
        // which would end a plain raw string.
        WriteResource("Door.xml", R"x(<Template tag="door" layer="Map">
            <TestDoor seconds="2" ease="outBack" onKnock="leaf.Note; leaf.Note(again); hinge.SetActive(false)">
              <keys><Key id="1" color="#ff000080"/><Key id="2"/></keys>
            </TestDoor>
            <Object name="frame"><Object name="leaf" slot="true"><Probe/></Object></Object>
            <Object name="hinge"/><Object name="hinge"/><Object name="handle"/></Template>)x");
    }
};

TEST_F(BlueprintTest, FieldsBindByNameAndEventsCallActions) {
    const auto door = Template<TestDoor>("Door").Instantiate();
    EXPECT_EQ(door->ease, Ease::OutBack);
    // The template has no leaf attribute: the field found the object of its own name, two levels
    // down.
    EXPECT_EQ(door->leaf->Path(), "/Door/frame/leaf");
    EXPECT_EQ(door->leaf->Layer(), 18);
    EXPECT_FALSE(door->bell);
    // A list takes every object of that name, here both hinges.
    ASSERT_EQ(door->hinge.size(), 2u);
    ASSERT_EQ(door->keys.size(), 2u);
    EXPECT_EQ(door->keys[0].color, Color::FromBytes(255, 0, 0, 128));

    door->onKnock.Fire(3);
    // Note without an argument receives the fired value 3; with one it receives its own text.
    EXPECT_EQ(Probe::Take(), "leaf:3 leaf:again");
    EXPECT_FALSE(door->hinge[0]->ActiveSelf());
}

TEST_F(BlueprintTest, AnExtensionStatesOnlyWhatIsItsOwn) {
    const auto vault = Build(R"(<Template extends="Door" seconds="5"><TestVaultDoor code="7"/>
        <Edit name="frame/leaf" scale="3"/><Remove name="handle"/><Object name="bell"><Probe/></Object></Template>)");
    // The vault door takes the place of the inherited door and keeps its values, rather than being
    // added beside it.
    ASSERT_EQ(vault->Components().size(), 1u);
    const auto door = vault->GetComponent<TestVaultDoor>();
    EXPECT_EQ(door->code, 7);
    EXPECT_EQ(door->seconds, 5);
    EXPECT_EQ(door->keys.size(), 2u);
    EXPECT_EQ(door->leaf->LocalScale(), Vec3::One * 3);
    // The leaf is marked as a slot, so an object that the extension adds goes under it and not
    // under the root.
    EXPECT_EQ(door->bell->Owner().Parent(), door->leaf);
    EXPECT_FALSE(vault->Find("handle"));
    // The extension's 5 must not leak into the template it extends.
    EXPECT_EQ(Template<TestDoor>("Door")->seconds, 2);
}

TEST_F(BlueprintTest, MistakesNameFileAndLine) {
    // Rows that lack a leaf still expect their own message, so an unknown field or a bad value is
    // reported before a missing binding. Others set leaf to get past that check.
    const std::pair<const char*, const char*> cases[] = {
        {"<Nonsense/>", "neither a registered component"},
        {R"(<TestDoor secs="1"/>)", "TestDoor has no field secs"},
        {R"(<TestDoor seconds="soon"/>)", "is not a number"},
        {R"(<TestDoor ease="wobbly"/>)", "is not one of: linear"},
        {R"(<TestDoor/>)", "leaf: is not bound"},
        {R"(<TestDoor leaf="." bell="."/>)", "has no Probe"},
        {R"(<TestDoor leaf="." dust="Door"/>)", "has no Probe"},
        {R"(<TestDoor leaf="." onKnock="Open"/>)", "has the action Open"},
        {R"(<TestDoor><keys><Key di="1"/></keys></TestDoor>)", "has no field di"},
        {R"(<Object extends="Nowhere"/>)", "there is no template"},
        {R"(<Edit name="leaf"/>)", "nothing inherited"},
        {"<Object name=unquoted/>", "not well-formed"},
    };
    for (const auto& [line, problem] : cases) {
        // The row goes on the second line of the template, which is why the message must contain
        // .xml:2. The copy of line avoids capturing a structured binding, which some compilers
        // refuse.
        const auto build = [&, line = line] { Build(fmt::format("<Template>\n{}\n</Template>", line)); };
        EXPECT_THAT(build, testing::ThrowsMessage<ContentError>(
                               testing::AllOf(testing::HasSubstr(".xml:2: "), testing::HasSubstr(problem))))
            << line;
    }
    WriteResource("Loop.xml", R"(<Template extends="Loop"/>)");
    // A template that extends itself has to end in an error, not in endless recursion.
    EXPECT_THROW(Template<>("Loop").Instantiate(), ContentError);
}

} // namespace
} // namespace engine
