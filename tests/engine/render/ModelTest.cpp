/*
 * Writes small models as markup, loads them as assets and checks the triangles they bake to, the
 * bones and colours they end up with and the errors they raise. Read wraps a body in a Model under
 * a new path, so that no two bodies share an asset. The shape and floor tests pass the model on to
 * BakeMeshes and measure volume or area, so a fault in the geometry shows as a wrong number.
 */
#include "engine/render/model/Model.h"

#include "engine/content/Element.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/model/MeshData.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::HasSubstr;

class ModelTest : public EngineTest {
protected:
    const Model& Read(std::string_view body) {
        const std::string path = fmt::format("Models/Written{}", ++m_written);
        WriteResource(path + ".xml", fmt::format("<Model>{}</Model>", body));
        return *LoadAsset<Model>(path);
    }

private:
    int m_written = 0;
};

// Adds up the signed volumes of the tetrahedra between the origin and each triangle. What lies
// outside the shape cancels out only if the mesh is closed, and a triangle facing the other way
// counts with the opposite sign. The indices must come in threes.
float Volume(const MeshData& mesh, const std::vector<uint32_t>& indices) {
    float volume = 0;
    for (size_t i = 0; i < indices.size(); i += 3) {
        const auto corner = [&](size_t k) { return mesh.vertices[indices[i + k]].position; };
        volume += Vec3::Dot(corner(0), Vec3::Cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

// A hole, or a triangle turned the wrong way, changes the volume that the triangles enclose.
TEST_F(ModelTest, ShapesAreClosedAndFaceOutwardAlsoWhenMirrored) {
    constexpr float kPi = Math::kPi;
    // The expected volumes follow from the sizes, which are full widths. A capsule 2 wide and 5
    // high is a cylinder of 3 between two half balls: 3 * pi + 4 * pi / 3 = 13 * pi / 3. The cone
    // with 4 sides stands on a square with a diagonal of 2, so its volume is 2 * 3 / 3 = 2.
    const std::pair<const char*, float> cases[] = {{R"(<Ball size="2 4 6"/>)", 8 * kPi},
                                                   {R"(<Dome size="4 3"/>)", 8 * kPi},
                                                   {R"(<Box size="2 3 4" round="0"/>)", 24},
                                                   {R"(<Box size="2" round="1"/>)", 4 * kPi / 3},
                                                   {R"(<Cylinder size="2 5"/>)", 5 * kPi},
                                                   {R"(<Cone size="2" from="0 0 0" to="0 0 6"/>)", 2 * kPi},
                                                   {R"(<Cone size="2 3" sides="4"/>)", 2},
                                                   {R"(<Capsule size="2 5"/>)", 13 * kPi / 3},
                                                   {R"(<Torus size="8 2"/>)", 6 * kPi * kPi},
                                                   {R"(<Lathe points="1 0, 1 2"/>)", 2 * kPi},
                                                   {R"(<Tube points="0 0 0, 3 0 0" width="2"/>)", 13 * kPi / 3},
                                                   {R"(<Slab points="0 0, 0 2, 1 2, 1 1, 2 1, 2 0" thick="2"/>)", 6}};
    for (const auto& [shape, volume] : cases) {
        // Mirroring gives two copies, hence twice the volume below; if the mirrored one kept its
        // triangles turned over, the two would cancel out. The offset from the origin helps a hole
        // to change the sum.
        const auto meshes = BakeMeshes(Read(fmt::format(R"(<Group at="3 2 1" mirror="x">{}</Group>)", shape)), 200);
        ASSERT_EQ(meshes.size(), 1u) << shape;
        EXPECT_NEAR(Volume(meshes[0], meshes[0].surface), 2 * volume, volume * 0.04f) << shape;
        EXPECT_NEAR(Volume(meshes[0], meshes[0].hull), 2 * volume, volume * 0.04f) << shape;
    }
}

TEST_F(ModelTest, AFloorWithoutGapsCutsAwayTheFloorJustBelowIt) {
    // The lower floor's area that is left, in square units: 40 by 40, less 20 by 20 inside a margin of 3.
    const std::pair<const char*, float> cases[] = {
        {R"(<Floor size="20" tile="5"/>)", 1600 - 14 * 14},
        {R"(<Floor size="20" tile="5" pattern="bricks"/>)", 1600 - 14 * 14},
        {R"(<Floor size="20" tile="5" gap="0.2"/>)", 1600},
        {R"(<Floor size="20" tile="5" color="#ffffff80"/>)", 1600},
        {R"(<Floor at="0 2 0" size="20" tile="5"/>)", 1600},
        {R"(<Floor size="20" tile="5" turn="0 30 0"/>)", 1600},
    };
    for (const auto& [upper, area] : cases) {
        const auto meshes = BakeMeshes(Read(fmt::format(R"(<Floor at="0 -0.2 0" size="40" tile="400"/>{})", upper)), 6);
        float lower = 0;
        for (const MeshData& mesh : meshes) {
            for (size_t i = 0; i < mesh.surface.size(); i += 3) {
                const auto corner = [&](size_t k) { return mesh.vertices[mesh.surface[i + k]].position; };
                // One corner's height tells the lower floor, at -0.2, from the upper. Half the
                // length of the cross product is the triangle's area; where the floor is cut, 1600
                // - 196 = 1404 should remain.
                if (corner(0).y < -0.1f)
                    lower += Vec3::Cross(corner(1) - corner(0), corner(2) - corner(0)).Length() / 2;
            }
        }
        EXPECT_NEAR(lower, area, 0.01f) << upper;
    }
}

TEST_F(ModelTest, CopiesOfBonesBecomeNamedObjectsThatOthersCanHangFrom) {
    const Ref<Object> unit = Build(R"(
        <Template>
          <ModelRenderer>
            <Bone name="arm" at="2 5 0" turn="0 90 0" mirror="x"><Bone name="hand" at="0 0 3"/></Bone>
            <Group scale="2"><Bone name="orb" at="0 0 1" ring="4"/></Group>
          </ModelRenderer>
          <Object name="torch" under="handL" at="0 1 0"/>
        </Template>)");
    const auto distance = [&](const char* name, Vec3 to) { return Vec3::Distance(unit->Find(name)->Position(), to); };
    // The arm's quarter turn points the hand's 3 forward along x, so 2 + 3 = 5; on the mirrored
    // side the torch hangs 1 above (-5, 5, 0). The group's scale doubles the ring's radius to 2,
    // and orb2 stands a quarter turn from (0, 0, 2).
    EXPECT_LT(distance("armR/handR", {5, 5, 0}), 1e-4f);
    EXPECT_LT(distance("armL/handL/torch", {-5, 6, 0}), 1e-4f);
    EXPECT_LT(distance("orb2", {2, 0, 0}), 1e-4f);
}

TEST_F(ModelTest, ReuseRecoloursAddsAndLeavesOut) {
    WriteResource("Models/Base.xml", R"(
        <Model>
          <Palette fur="#ff0000" eye="#00ff00"/>
          <Bone name="head"><Ball size="1" color="fur*0.5"/></Bone>
          <Bone name="tail"><Ball size="1" color="eye"/></Bone>
        </Model>)");
    WriteResource("Models/Elite.xml", R"(
        <Model extends="Models/Base" without="tail">
          <Palette fur="#0000ff"/>
          <On bone="head"><Use model="Models/Base" without="head" colors="eye=#ffffff"/></On>
        </Model>)");
    const Model& elite = *LoadAsset<Model>("Models/Elite");
    // A part's final colour is its own factor times the palette entry of its slot: 0.5 times the
    // blue fur gives (0, 0, 0.5).
    const auto colorOf = [&](int part) {
        return elite.parts[part].pigment.color * elite.palette[elite.parts[part].pigment.slot];
    };

    ASSERT_EQ(elite.parts.size(), 2u);
    EXPECT_EQ(colorOf(0), (Color{0, 0, 0.5f}));
    EXPECT_EQ(colorOf(1), Color::White);
    // The part brought in by Use hangs on the tail bone that came with it, whose parent is the
    // bone named by On.
    EXPECT_EQ(elite.bones[elite.bones[elite.parts[1].bone].parent].name, "head");
}

TEST_F(ModelTest, MistakesNameTheirLine) {
    WriteResource("Models/Loop.xml", "<Model>\n<Use model='Models/Loop'/></Model>");
    const std::pair<const char*, const char*> cases[] = {
        {"<Sphere size='1'/>", "no <Sphere>"}, {"<Ball size='1' colour='#ffffff'/>", "no attribute colour"},
        {"<Ball size='0'/>", "above 0"},       {"<Ball size='1' color='fur'/>", "no colour \"fur\""},
        {"<On bone='head'/>", "no bone"},      {"<Use model='Models/Loop'/>", "part of itself"}};
    for (const auto& [body, problem] : cases) {
        EXPECT_THAT([&] { Read(std::string("\n") + body); },
                    testing::ThrowsMessage<ContentError>(testing::AllOf(HasSubstr(":2"), HasSubstr(problem))));
    }
}

} // namespace
} // namespace engine
