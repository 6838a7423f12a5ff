#include "printing/cupsspooler.h"
#include "printing/winspoolparse.h"

#include <QTest>

namespace {

// Output as the tools print it on a Windows till (recorded), line ends and all.
const QString kWmic
    = QStringLiteral("\r\n"
                     "Node,DriverName,Local,Name,PortName\r\n"
                     "TILL01,Generic / Text Only,TRUE,XP-80C,USB001\r\n"
                     "TILL01,Microsoft Print To PDF,TRUE,Microsoft Print to PDF,PORTPROMPT:\r\n"
                     "TILL01,EPSON TM-T82 Receipt,FALSE,\\\\server\\Kitchen,IP_192.168.1.60\r\n"
                     "TILL01,POS-58,TRUE,ເຄື່ອງພິມ ຄົວ,USB002\r\n"
                     "TILL01,,TRUE,,\r\n");

const QString kRegistry = QStringLiteral(
    "\r\n"
    "HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Control\\Print\\Printers\\XP-80C\r\n"
    "    Port    REG_SZ    USB001\r\n"
    "\r\n"
    "HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Control\\Print\\Printers\\XP-"
    "80C\\PrinterDriverData\r\n"
    "\r\n"
    "HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Control\\Print\\Printers\\POS 58 Bar\r\n"
    "    Port    REG_SZ    USB002\r\n"
    "\r\n"
    "End of search: 2 match(es) found.\r\n");

const QString kRegistryNoPorts = QStringLiteral(
    "HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Control\\Print\\Printers\\XP-80C\r\n"
    "HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Control\\Print\\Printers\\Kitchen\r\n");

const QString kRegistryNames = QStringLiteral(
    "\r\n"
    "HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Control\\Print\\Printers\\XP-80C\r\n"
    "HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Control\\Print\\Printers\\POS 58 Bar\r\n"
    "HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Control\\Print\\Printers\\\r\n");

QStringList names(const QList<WinUsbPrinterInfo> &printers)
{
    QStringList n;
    for (const WinUsbPrinterInfo &p : printers)
        n << p.name;
    return n;
}

} // namespace

class TestWinSpool : public QObject
{
    Q_OBJECT

    QStringList m_log;
    WinSpoolParse::Log log()
    {
        return [this](const QString &line) { m_log << line; };
    }

private Q_SLOTS:
    void init() { m_log.clear(); }

    // Columns found by name, the empty row skipped, Local read, Lao names kept.
    void wmicCsv()
    {
        const QList<WinUsbPrinterInfo> p = WinSpoolParse::wmicCsv(kWmic, log());
        QCOMPARE(names(p),
                 (QStringList{"XP-80C", "Microsoft Print to PDF", "\\\\server\\Kitchen",
                              QStringLiteral("ເຄື່ອງພິມ ຄົວ")}));
        QCOMPARE(p.at(0), (WinUsbPrinterInfo{"XP-80C", "USB001", "Generic / Text Only", true}));
        QCOMPARE(p.at(2).local, false);
        QCOMPARE(p.at(3).port, QStringLiteral("USB002"));
        QVERIFY(m_log.contains(QStringLiteral("[WinUSB] wmic found 4 printers")));
        QCOMPARE(p.at(0).toString(),
                 QStringLiteral(
                     "WinUsbPrinterInfo(name=XP-80C, port=USB001, driver=Generic / Text Only)"));
    }

    void wmicWithoutNameOrLines_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("logLine");
        QTest::newRow("empty") << "\r\n  \r\n"
                               << "[WinUSB] wmic raw output length: 0";
        QTest::newRow("header only") << "Node,Name,PortName\r\n"
                                     << "[WinUSB] wmic lines: 1";
        QTest::newRow("no Name column") << "Node,PortName\r\nTILL,USB001\r\n"
                                        << "[WinUSB] wmic: Name column not found in headers";
    }
    void wmicWithoutNameOrLines()
    {
        QFETCH(QString, output);
        QFETCH(QString, logLine);
        QVERIFY(WinSpoolParse::wmicCsv(output, log()).isEmpty());
        QVERIFY2(m_log.contains(logLine), qPrintable(m_log.join('\n')));
    }

    // A Local column missing: every printer counts as local.
    void wmicWithoutLocal()
    {
        const auto p
            = WinSpoolParse::wmicCsv(QStringLiteral("Name,PortName\nA,USB001\nB\n"), log());
        QCOMPARE(p, (QList<WinUsbPrinterInfo>{{"A", "USB001", "", true}, {"B", "", "", true}}));
    }

    void registryPorts()
    {
        const auto p = WinSpoolParse::registryPorts(kRegistry, log());
        QCOMPARE(p,
                 (QList<WinUsbPrinterInfo>{{"XP-80C", "USB001", "", true},
                                           {"POS 58 Bar", "USB002", "", true}}));
        // A registry without any Port value: the printers, with an empty port.
        const auto bare = WinSpoolParse::registryPorts(kRegistryNoPorts, log());
        QCOMPARE(names(bare), (QStringList{"XP-80C", "Kitchen"}));
        QVERIFY(bare.at(0).port.isEmpty() && bare.at(1).port.isEmpty());
    }

    void registryNames()
    {
        const auto p = WinSpoolParse::registryNames(kRegistryNames, log());
        QCOMPARE(names(p), (QStringList{"XP-80C", "POS 58 Bar"}));
        QVERIFY(m_log.contains(QStringLiteral("[WinUSB] registry names-only found 2 printers")));
    }

    void wmiJson_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("firstLocal");
        QTest::newRow("a list")
            << R"([{"Name":"XP-80C","PortName":"USB001","DriverName":"Generic","Local":true,"Default":false},{"Name":"Bar","PortName":"IP_10.0.0.5","Local":false}])"
            << QStringList{"XP-80C", "Bar"} << true;
        // One printer comes as a bare object, not a list of one.
        QTest::newRow("one object")
            << R"({"Name":"XP-80C","PortName":"USB001"})" << QStringList{"XP-80C"} << true;
        QTest::newRow("not local")
            << R"([{"Name":"Far","Local":false}])" << QStringList{"Far"} << false;
        QTest::newRow("empty names skipped")
            << R"([{"Name":""},{"PortName":"USB009"}])" << QStringList() << true;
        QTest::newRow("not JSON") << "Get-CimInstance : Access denied" << QStringList() << true;
    }
    void wmiJson()
    {
        QFETCH(QString, output);
        QFETCH(QStringList, names);
        QFETCH(bool, firstLocal);
        const auto p = WinSpoolParse::wmiJson(output, log());
        QCOMPARE(::names(p), names);
        if (!p.isEmpty())
            QCOMPARE(p.first().local, firstLocal);
        if (output.startsWith(QLatin1String("Get-")))
            QVERIFY(!m_log.filter(QStringLiteral("[WinUSB] WMI JSON parse error: ")).isEmpty());
    }

    // `lpstat -v` as CUPS prints it: queue names with quotes and shell characters survive.
    void cupsDevices()
    {
        const QString output
            = QStringLiteral("device for Kitchen: socket://127.0.0.1:9100\n"
                             "device for Bar'\"$(x);&|: socket://10.0.0.5:9100\n"
                             "device for XP-80C: usb://Xprinter/XP-80C?serial=123\n"
                             "lpstat: something else\n");
        const auto p = CupsSpooler::parseDevices(output);
        QCOMPARE(names(p), (QStringList{"Kitchen", "Bar'\"$(x);&|", "XP-80C"}));
        QCOMPARE(p.at(2).port, QStringLiteral("usb://Xprinter/XP-80C?serial=123"));
    }
};

QTEST_GUILESS_MAIN(TestWinSpool)
#include "tst_winspool.moc"
