#include "platform/core/randomsource.h"

#include <QTime>

#include <algorithm>
#include <cmath>

void TimerSeededRandom::seed(double secondsSinceMidnight)
{
    // Keep the fraction: two starts within the same second still differ.
    m_engine.seed(static_cast<std::uint64_t>(std::llround(secondsSinceMidnight * 1000.0)));
}

double TimerSeededRandom::next()
{
    // 53 random bits give every double in [0, 1) on a uniform grid.
    return static_cast<double>(m_engine() >> 11) * 0x1.0p-53;
}

double secondsSinceMidnight()
{
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

int randomIndex(double r, int count)
{
    if (count <= 0)
        return 0;
    const double scaled = std::floor(static_cast<double>(count) * r);
    return std::clamp(static_cast<int>(scaled), 0, count - 1);
}
