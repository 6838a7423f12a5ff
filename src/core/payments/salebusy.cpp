/*
 * One file-wide flag backs every call: tryAcquire() fails until release() clears it.
 */
#include "salebusy.h"

namespace {
bool g_busy = false;
}

bool SaleBusy::isBusy()
{
    return g_busy;
}

bool SaleBusy::tryAcquire()
{
    if (g_busy)
        return false;
    g_busy = true;
    return true;
}

void SaleBusy::release()
{
    g_busy = false;
}
