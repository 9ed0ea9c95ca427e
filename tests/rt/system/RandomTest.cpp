/*
 * Checks that random numbers lie in the half-open range from 0 to 1 and are evenly spread, and
 * that the generator can be replaced.
 */
#include "rt/system/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(RandomTest, DefaultIsUniformInUnitInterval)
{
    std::set<double> seen;
    int low = 0;
    for (int i = 0; i < 1000; ++i) {
        const double r = rt::Random::random();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        seen.insert(r);
        low += r < 0.5;
    }
    EXPECT_GT(seen.size(), 990u);
    // About 500 of 1000 draws should fall in the lower half, with a standard deviation near 16, so
    // these bounds lie over six deviations away and chance failures are negligible.
    EXPECT_GT(low, 400);
    EXPECT_LT(low, 600);
}

TEST(RandomTest, AnInjectedGeneratorPinsTheSequenceUntilReset)
{
    double next = 0.25;
    rt::Random::setGenerator([&next] { return next; });
    EXPECT_EQ(rt::Random::random(), 0.25);
    next = 0.75;
    EXPECT_EQ(rt::Random::random(), 0.75);
    // An empty function brings the default back. It is also needed because the injected one refers
    // to the local next.
    rt::Random::setGenerator({});
    EXPECT_NE(rt::Random::random(), 0.75);
}

} // namespace
