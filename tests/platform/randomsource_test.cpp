#include "platform/randomsource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

TEST(RandomIndex, IsTheIntegerPartAndNeverReachesTheCount)
{
    EXPECT_EQ(randomIndex(0.0, 10), 0);
    EXPECT_EQ(randomIndex(0.55, 10), 5);
    EXPECT_EQ(randomIndex(0.9999, 10), 9);
    // The largest double below 1 times 32767 rounds up to 32767 in double
    // arithmetic; the index must still be the last entry.
    const double justBelowOne = std::nextafter(1.0, 0.0);
    EXPECT_EQ(randomIndex(justBelowOne, 32767), 32766);
    EXPECT_EQ(randomIndex(justBelowOne, 1), 0);
    EXPECT_EQ(randomIndex(0.5, 0), 0);
}

TEST(TimerSeededRandom, SameSeedSameNumbersAllInTheUnitInterval)
{
    TimerSeededRandom a;
    TimerSeededRandom b;
    TimerSeededRandom c;
    a.seed(43200.25);
    b.seed(43200.25);
    c.seed(43201.25);
    std::set<double> distinct;
    bool differsFromOtherSeed = false;
    for (int i = 0; i < 1000; ++i) {
        const double r = a.next();
        EXPECT_GE(r, 0.0);
        EXPECT_LT(r, 1.0);
        EXPECT_EQ(r, b.next());
        differsFromOtherSeed |= r != c.next();
        distinct.insert(r);
    }
    EXPECT_TRUE(differsFromOtherSeed);
    EXPECT_GT(distinct.size(), 990u);
}

TEST(TimerSeededRandom, SecondsSinceMidnightIsWithinADay)
{
    const double s = secondsSinceMidnight();
    EXPECT_GE(s, 0.0);
    EXPECT_LT(s, 86400.0);
}
