#pragma once

#include "printerspooler.h"

#include <functional>

// Readers of what the Windows tools print about the spooler's printers. They take the text
// as the tool wrote it, so they run (and are tested) on every platform. Each writes its
// diagnostic lines to the given log.
namespace WinSpoolParse {

using Log = std::function<void(const QString &)>;

// `wmic printer get Name,PortName,DriverName,Local /format:csv`: a header line, then one
// line per printer. Columns are found by name; a missing Local counts as local.
QList<WinUsbPrinterInfo> wmicCsv(const QString &output, const Log &log);
// `reg query ...\Print\Printers /s /v Port`: a key line per printer, then its Port value.
QList<WinUsbPrinterInfo> registryPorts(const QString &output, const Log &log);
// `reg query ...\Print\Printers`: only the key lines, so only the names.
QList<WinUsbPrinterInfo> registryNames(const QString &output, const Log &log);
// The PowerShell printer list as JSON: a list of objects, or one object on its own.
QList<WinUsbPrinterInfo> wmiJson(const QString &output, const Log &log);

} // namespace WinSpoolParse
