#pragma once

#include "models/printerconfig.h"

#include <QList>
#include <QString>

// Network printers from the preset text "Name=host:port;Name2=host:port": 80 mm, kitchen and
// receipts on, the first printing receipts by itself. Entries that do not read as a name, a
// host and a port between 1 and 65535 are left out with a log line.
QList<PrinterConfig> presetPrinters(const QString &text);
