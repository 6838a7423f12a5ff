/*
 * Picks the spooler at compile time: a Windows build ignores the CUPS address, any other build
 * passes it on.
 */
#include "printerspooler.h"

#ifdef Q_OS_WIN
#include "winusbprinter.h"
#else
#include "cupsspooler.h"
#endif

std::unique_ptr<PrinterSpooler> PrinterSpooler::platformDefault(const QString &cupsServer)
{
#ifdef Q_OS_WIN
    Q_UNUSED(cupsServer);
    return std::make_unique<WinUsbPrinter>();
#else
    return std::make_unique<CupsSpooler>(cupsServer);
#endif
}
