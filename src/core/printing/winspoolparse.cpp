/*
 * Turns the text printed by wmic, reg and PowerShell into lists of printers, without running
 * anything itself. The four readers follow one course: cut the text into records, skip those
 * without a printer name, then log the count and each printer found. Text that can't be parsed
 * gives an empty list, so a caller sees the same result as for a machine without printers. Nothing
 * is kept between calls. The log must hold a callable function, because each reader calls it even
 * when the text is empty.
 */
#include "winspoolparse.h"

#include "utils/json.h"

#include <QRegularExpression>

namespace WinSpoolParse {

namespace {

QString quoted(const QString &name)
{
    return QLatin1Char('"') + name + QLatin1Char('"');
}

QString flag(bool b)
{
    return b ? QStringLiteral("true") : QStringLiteral("false");
}

// The name after "Print\Printers\" on a registry key line, up to the next backslash; empty
// when the line names no printer.
QString keyName(const QString &line, bool wholeRest)
{
    // The root key's own line ends in "Printers" with no backslash after it, so the marker is not
    // found and no name results. A line ending in Print\Printers\Office\PrinterDriverData gives
    // "Office" when wholeRest is false and "Office\PrinterDriverData" when it is true.
    static const QLatin1String marker("Print\\Printers\\");
    const qsizetype at = line.indexOf(marker, 0, Qt::CaseInsensitive);
    if (at < 0)
        return {};
    QString rest = line.mid(at + marker.size());
    if (!wholeRest) {
        const qsizetype slash = rest.indexOf(QLatin1Char('\\'));
        if (slash >= 0)
            rest = rest.left(slash);
    }
    return rest.trimmed();
}

} // namespace

QList<WinUsbPrinterInfo> wmicCsv(const QString &output, const Log &log)
{
    const QString text = output.trimmed();
    log(QStringLiteral("[WinUSB] wmic raw output length: %1").arg(text.size()));
    if (text.isEmpty())
        return {};
    QStringList lines;
    // Redirected wmic output can hold several carriage returns per line end, so a run of
    // line-break characters counts as one break.
    for (const QString &l : text.split(QRegularExpression(QStringLiteral("[\r\n]+")))) {
        if (!l.trimmed().isEmpty())
            lines.append(l.trimmed());
    }
    log(QStringLiteral("[WinUSB] wmic lines: %1").arg(lines.size()));
    // A header line alone describes no printer.
    if (lines.size() < 2)
        return {};
    QStringList headers = lines.first().split(QLatin1Char(','));
    for (QString &h : headers)
        h = h.trimmed();
    log(QStringLiteral("[WinUSB] wmic headers: ") + headers.join(QStringLiteral(", ")));
    // A missing column gives -1. Only Name is required: cell() turns the -1 of the others, and a
    // row that is too short, into empty text. With the headers Node,DriverName,Local,Name,PortName
    // the name is cell 3 and the port cell 4.
    const qsizetype nameCol = headers.indexOf(QStringLiteral("Name"));
    const qsizetype portCol = headers.indexOf(QStringLiteral("PortName"));
    const qsizetype driverCol = headers.indexOf(QStringLiteral("DriverName"));
    const qsizetype localCol = headers.indexOf(QStringLiteral("Local"));
    if (nameCol < 0) {
        log(QStringLiteral("[WinUSB] wmic: Name column not found in headers"));
        return {};
    }
    const auto cell = [](const QStringList &cells, qsizetype col) {
        return col >= 0 && col < cells.size() ? cells.at(col).trimmed() : QString();
    };
    QList<WinUsbPrinterInfo> printers;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList cells = lines.at(i).split(QLatin1Char(','));
        const QString name = cell(cells, nameCol);
        if (name.isEmpty())
            continue;
        WinUsbPrinterInfo p;
        p.name = name;
        p.port = cell(cells, portCol);
        p.driver = cell(cells, driverCol);
        // The size test comes before at(), which must not be called past the end. A row that stops
        // before Local counts as local, but a cell that is present has to say TRUE, in upper or
        // lower case.
        p.local = localCol < 0 || localCol >= cells.size()
            || cells.at(localCol).trimmed().toUpper() == QLatin1String("TRUE");
        printers.append(p);
    }
    log(QStringLiteral("[WinUSB] wmic found %1 printers").arg(printers.size()));
    for (const WinUsbPrinterInfo &p : std::as_const(printers))
        log(QStringLiteral("[Printlog] [WinUSB] wmic: ") + quoted(p.name) + QStringLiteral(" port=")
            + p.port + QStringLiteral(" driver=") + p.driver + QStringLiteral(" local=")
            + flag(p.local));
    return printers;
}

QList<WinUsbPrinterInfo> registryPorts(const QString &output, const Log &log)
{
    QList<WinUsbPrinterInfo> printers;
    // Gathers one printer over several lines. It is appended only when the next printer's key
    // line, or the end of the text, shows that it is complete.
    WinUsbPrinterInfo current;
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    for (const QString &raw : output.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1String("HKEY_LOCAL_MACHINE"))) {
            const QString name = keyName(line, false);
            // A subkey of the same printer (PrinterDriverData) is not another printer.
            if (name.isEmpty() || name == current.name)
                continue;
            if (!current.name.isEmpty())
                printers.append(current);
            current = WinUsbPrinterInfo{name, {}, {}, true};
        } else if (line.contains(QLatin1String("Port")) && line.contains(QLatin1String("REG_SZ"))) {
            const QStringList parts = line.split(spaces, Qt::SkipEmptyParts);
            // "Port REG_SZ USB001" has three parts and gives USB001. A value without data has two,
            // and the port stays as it was.
            if (parts.size() >= 3)
                current.port = parts.last();
        }
    }
    // No further key line follows the last printer, so it is added here.
    if (!current.name.isEmpty())
        printers.append(current);
    log(QStringLiteral("[WinUSB] registry found %1 printers").arg(printers.size()));
    for (const WinUsbPrinterInfo &p : std::as_const(printers))
        log(QStringLiteral("[Printlog] [WinUSB] reg: ") + quoted(p.name) + QStringLiteral(" port=")
            + p.port);
    return printers;
}

QList<WinUsbPrinterInfo> registryNames(const QString &output, const Log &log)
{
    QList<WinUsbPrinterInfo> printers;
    for (const QString &raw : output.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (!line.startsWith(QLatin1String("HKEY_LOCAL_MACHINE")))
            continue;
        // A query without /s lists only the keys directly under Printers, so all the text after
        // the marker is the name.
        const QString name = keyName(line, true);
        if (!name.isEmpty())
            printers.append(WinUsbPrinterInfo{name, {}, {}, true});
    }
    log(QStringLiteral("[WinUSB] registry names-only found %1 printers").arg(printers.size()));
    for (const WinUsbPrinterInfo &p : std::as_const(printers))
        log(QStringLiteral("[Printlog] [WinUSB] reg-name: ") + quoted(p.name));
    return printers;
}

QList<WinUsbPrinterInfo> wmiJson(const QString &output, const Log &log)
{
    Json parsed;
    try {
        parsed = Json::parse(output.toStdString());
    } catch (const std::exception &e) {
        log(QStringLiteral("[WinUSB] WMI JSON parse error: ") + QString::fromUtf8(e.what()));
        return {};
    }
    // ConvertTo-Json writes a lone printer as a bare object; wrapping it lets the loop below treat
    // one and many alike.
    if (parsed.is_object())
        parsed = Json::array({parsed});
    // A missing or null key gives empty text. A value that is not a string is written as JSON, so
    // the number 3 becomes "3".
    const auto text = [](const Json &o, const char *key) {
        if (!o.contains(key) || o[key].is_null())
            return QString();
        const Json &v = o[key];
        return v.is_string() ? QString::fromStdString(v.get<std::string>())
                             : QString::fromStdString(v.dump());
    };
    QList<WinUsbPrinterInfo> printers;
    if (parsed.is_array()) {
        for (const Json &o : parsed) {
            if (!o.is_object())
                continue;
            WinUsbPrinterInfo p;
            p.name = text(o, "Name");
            if (p.name.isEmpty())
                continue;
            p.port = text(o, "PortName");
            p.driver = text(o, "DriverName");
            // A missing or null Local counts as local, which covers the Get-Printer list, where
            // that key is not selected. A value of another type than boolean counts as not local.
            p.local = !o.contains("Local") || o["Local"].is_null()
                || (o["Local"].is_boolean() && o["Local"].get<bool>());
            printers.append(p);
        }
    }
    log(QStringLiteral("[WinUSB] WMI found %1 printers").arg(printers.size()));
    for (const WinUsbPrinterInfo &p : std::as_const(printers))
        log(QStringLiteral("[Printlog] [WinUSB] WMI: ") + quoted(p.name) + QStringLiteral(" port=")
            + p.port);
    return printers;
}

} // namespace WinSpoolParse
