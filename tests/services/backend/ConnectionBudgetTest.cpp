#include "services/backend/server/ConnectionBudget.h"

#include <gtest/gtest.h>

namespace services {
namespace {

TEST(ConnectionBudgetTest, NewConnectionsStopFirstAndAReplyServedStopsTheRest) {
    ConnectionBudget budget(800);
    ConnectionBudget::Share first, second, late;
    EXPECT_TRUE(budget.Admit(first, 400));
    EXPECT_TRUE(budget.Admit(second, 300));
    // The last eighth is for what those admitted bring.
    EXPECT_FALSE(budget.Admit(late, 1));
    std::string body;
    const size_t inPlace = body.capacity();
    EXPECT_TRUE(budget.Grow(first, body, 60, 1000));
    EXPECT_GE(body.capacity(), 60);
    EXPECT_EQ(first.bytes, 400 + body.capacity() - inPlace);
    EXPECT_FALSE(budget.Grow(second, body, 200, 1000));

    // A reply that does not fit is held all the same, and then nothing more is taken until it is given back.
    budget.Charge(second, 500);
    EXPECT_TRUE(budget.Overdrawn());
    EXPECT_FALSE(budget.Take(first, 1));
    budget.GiveBack(second);
    EXPECT_FALSE(budget.Overdrawn());
    EXPECT_EQ(budget.Held(), first.bytes);
    budget.GiveBack(first);
    EXPECT_TRUE(budget.Admit(late, 700));

    ConnectionBudget unlimited(0);
    EXPECT_TRUE(unlimited.Admit(late, size_t{1} << 40));
    EXPECT_FALSE(unlimited.Overdrawn());
}

} // namespace
} // namespace services
