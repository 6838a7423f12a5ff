#include "printerpreset.h"

#include "utils/helpers.h"

QList<PrinterConfig> presetPrinters(const QString &text)
{
    QList<PrinterConfig> printers;
    const QStringList entries = text.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &raw : entries) {
        const QString entry = raw.trimmed();
        const qsizetype equals = entry.indexOf(QLatin1Char('='));
        const qsizetype colon = entry.lastIndexOf(QLatin1Char(':'));
        bool portOk = false;
        const int port = colon > equals ? entry.mid(colon + 1).toInt(&portOk) : 0;
        const QString name = entry.left(equals).trimmed();
        const QString host = colon > equals ? entry.mid(equals + 1, colon - equals - 1).trimmed()
                                            : QString();
        if (equals <= 0 || name.isEmpty() || host.isEmpty() || !portOk || port < 1
            || port > 65535) {
            logapp(QStringLiteral("[Printlog] preset printer not understood: ") + entry);
            continue;
        }
        PrinterConfig p;
        // The position is added because ids made in the same microsecond would be equal.
        p.id = newConfigId() + QString::number(printers.size());
        p.name = name;
        p.model = QStringLiteral("Ethernet");
        p.ipAddress = host;
        p.port = port;
        p.paperWidth = QStringLiteral("80 mm");
        p.printReceipts = true;
        p.printkitchen = true;
        // Goes to the first accepted entry, even when earlier ones were skipped.
        p.autoPrint = printers.isEmpty();
        printers.append(p);
    }
    return printers;
}
