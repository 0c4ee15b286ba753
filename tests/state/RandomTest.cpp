/*
 * Checks that separate generators repeat one fixed sequence, with draws from 0 up to but excluding
 * 1.
 */
#include "state/Random.h"

#include <gtest/gtest.h>

namespace vy {
namespace {

TEST(Random, SameSequenceEveryRunInUnitRange) {
    Random first;
    Random second;
    // The generator's known first draws.
    EXPECT_NEAR(first.next(), 0.7055475, 1e-7);
    EXPECT_NEAR(first.next(), 0.533424, 1e-6);
    EXPECT_NEAR(first.next(), 0.5795186, 1e-7);
    // Three draws bring the second generator level with the first before they are compared.
    second.next();
    second.next();
    second.next();
    for (int draw = 0; draw < 10000; ++draw) {
        double value = first.next();
        ASSERT_GE(value, 0.0);
        ASSERT_LT(value, 1.0);
        ASSERT_EQ(value, second.next());
    }
}

}  // namespace
}  // namespace vy
