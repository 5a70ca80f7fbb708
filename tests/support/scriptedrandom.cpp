#include "support/scriptedrandom.h"

double ScriptedRandom::next()
{
    ++taken;
    if (!m_script.empty()) {
        const double r = m_script.front();
        m_script.pop_front();
        return r;
    }
    return static_cast<double>(m_engine() >> 11) * 0x1.0p-53;
}
