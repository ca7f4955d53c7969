#include "app/Face.h"
#include "app/Prelude.h"
#include "engine/core/Fault.h"
#include "support/EngineTest.h"

namespace game {
namespace {

class Unfilled : public Face<Unfilled> {
public:
    virtual ~Unfilled() = default;
    virtual int Answer() { return 0; }
};

class Filled : public Face<Filled> {
public:
    virtual ~Filled() = default;
    virtual int Answer() { return 0; }
};

class Answering final : public Filled {
public:
    int Answer() override { return 7; }
};

using FaceTest = EngineTest;

TEST_F(FaceTest, OneNeverFilledIsAFaultEachTimeItIsAskedAndAnswersPlainly) {
    EXPECT_FALSE(Unfilled::IsFilled());
    EXPECT_EQ(Unfilled::Get().Answer(), 0);
    EXPECT_EQ(Unfilled::Get().Answer(), 0);
    const std::vector<std::string> faults = Faults::Take();
    ASSERT_EQ(faults.size(), 2U);
    EXPECT_NE(faults[0].find("Unfilled"), std::string::npos) << faults[0];

    static Answering answering;
    Filled::Set(answering);
    EXPECT_TRUE(Filled::IsFilled());
    EXPECT_EQ(Filled::Get().Answer(), 7);
    EXPECT_TRUE(Faults::Take().empty());
}

// Each is filled before main by the folder that answers it; one left out would fail every call in a run quietly. The
// faces are those that the game asks or fills, found as it is built; this file's own, which are no game's, excepted.
TEST(Face, EveryFaceOfTheGameIsFilled) {
    std::vector<std::string> faces;
    for (const Faces::Listed& face : Faces::All()) {
        if (face.name.find("(anonymous namespace)") != std::string::npos) continue;
        faces.push_back(face.name);
        EXPECT_TRUE(face.filled()) << face.name;
    }
    // Those that the game has now, at least: a list that found none would pass anything.
    for (const char* face : {"RunScreens", "Arena", "Loot", "LearnedAbilities", "LobbyTutorial", "LinkConflict"})
        EXPECT_EQ(std::ranges::count_if(
                      faces, [&](const std::string& name) { return name.ends_with(std::string("::") + face + "]"); }),
                  1)
            << face;
}

} // namespace
} // namespace game
