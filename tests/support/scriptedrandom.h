#pragma once

#include "platform/core/randomsource.h"

#include <deque>

// Gives the scripted numbers first, then numbers of a fixed-seed generator,
// so a test is repeatable whatever the time of day.
class ScriptedRandom final : public RandomSource
{
public:
    explicit ScriptedRandom(std::uint64_t seed = 12345) : m_engine(seed) {}

    void seed(double secondsSinceMidnight) override { m_seededWith = secondsSinceMidnight; }
    double next() override;

    void script(std::initializer_list<double> numbers) { m_script.insert(m_script.end(), numbers); }
    // Numbers that pick index i of n (the middle of its interval).
    void scriptIndex(int i, int n) { m_script.push_back((i + 0.5) / n); }

    int taken = 0;
    // What the game seeded it with; -1 before it did.
    double seededWith() const { return m_seededWith; }

private:
    double m_seededWith = -1;
    std::deque<double> m_script;
    std::mt19937_64 m_engine;
};
