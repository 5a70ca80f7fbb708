#include "platform/core/randomsource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

TEST(RandomIndex, IsTheIntegerPartOfCountTimesTheNumber)
{
    const struct
    {
        double r;
        int count;
        int index;
    } cases[] = {
        {0.0, 10, 0},
        {0.0999, 10, 0},
        {0.1, 10, 1},
        {0.55, 10, 5},
        {0.9999, 10, 9},
        {0.5, 1, 0},
        {0.99999, 32767, 32766},
        // The largest number below 1: 32767 times it is 32766.99999...,
        // whose integer part is the last entry.
        {std::nextafter(1.0, 0.0), 32767, 32766},
        {std::nextafter(1.0, 0.0), 1, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(randomIndex(c.r, c.count), c.index) << c.r << " of " << c.count;
}

TEST(RandomIndex, StaysAnIndexOfTheListWhateverTheSourceGives)
{
    // A source that broke its promise of 0 <= r < 1, or an empty list,
    // must still not name an entry outside the list.
    EXPECT_EQ(randomIndex(1.0, 10), 9);
    EXPECT_EQ(randomIndex(-0.5, 10), 0);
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
