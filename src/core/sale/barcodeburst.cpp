/*
 * Collects typed characters until a pause is too long, and on Enter gives them back only if they
 * came quickly and are enough.
 */
#include "barcodeburst.h"

void BarcodeBurst::feed(const QString &text, qint64 ms)
{
    if (m_last < 0 || ms - m_last > kMaxGapMs)
        m_chars.clear();
    m_chars += text;
    m_last = ms;
}

QString BarcodeBurst::enter(qint64 ms)
{
    const bool burst = m_last >= 0 && ms - m_last <= kMaxGapMs && m_chars.size() >= kMinLength;
    const QString code = burst ? m_chars : QString();
    reset();
    return code;
}

void BarcodeBurst::reset()
{
    m_chars.clear();
    m_last = -1;
}
