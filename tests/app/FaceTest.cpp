#include "account/missions/LearnedAbilities.h"
#include "app/Face.h"
#include "app/LobbyTutorial.h"
#include "battle/RunScreens.h"
#include "engine/core/Fault.h"
#include "online/LinkConflict.h"
#include "support/EngineTest.h"
#include "units/Loot.h"
#include "units/monsters/Arena.h"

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

// Each is filled before main by the folder that answers it; one left out would fail every call in a run quietly.
TEST(Face, EveryFaceOfTheGameIsFilled) {
    EXPECT_TRUE(RunScreens::IsFilled());
    EXPECT_TRUE(Arena::IsFilled());
    EXPECT_TRUE(Loot::IsFilled());
    EXPECT_TRUE(LearnedAbilities::IsFilled());
    EXPECT_TRUE(LobbyTutorial::IsFilled());
    EXPECT_TRUE(LinkConflict::IsFilled());
}

} // namespace
} // namespace game
