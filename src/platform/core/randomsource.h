#pragma once

#include <random>

// The source of every random decision of the game (the word draw and the
// hint). Production code seeds it once at start-up from the time of day;
// tests seed it with a fixed value or script its numbers.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual void seed(double secondsSinceMidnight) = 0;
    // The next number r with 0 <= r < 1.
    virtual double next() = 0;
};

class TimerSeededRandom final : public RandomSource
{
public:
    void seed(double secondsSinceMidnight) override;
    double next() override;

private:
    std::mt19937_64 m_engine{0};
};

// Seconds since local midnight, with the fraction of the current second.
double secondsSinceMidnight();

// The integer part of count * r for 0 <= r < 1, so an index from 0 to
// count - 1. For such r it never reaches count (count * r is at most
// count - count * 2^-53, which stays below count for any 16-bit count);
// the clamp only guards the list against a source that breaks its promise.
int randomIndex(double r, int count);
