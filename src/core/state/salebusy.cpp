/*
 * Takes and frees one busy flag, signalling only when its value changes.
 */
#include "salebusy.h"

bool SaleBusy::tryAcquire()
{
    if (m_busy)
        return false;
    m_busy = true;
    Q_EMIT busyChanged(true);
    return true;
}

void SaleBusy::release()
{
    if (!m_busy)
        return;
    m_busy = false;
    Q_EMIT busyChanged(false);
}
