#include "printing/cupsspooler.h"
#include "printing/winspoolparse.h"
#include "printing/winusbprinter.h"
#include "syncawait.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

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

// Stands in for the system's processes: records every run (program, arguments, the
// environment's print variables, and the job file's bytes while it still exists) and answers
// from a script, in order. A missing answer is a tool that did not start.
class RecordingRunner : public ProcessRunner
{
public:
    struct Call
    {
        QString program;
        QStringList args;
        QString printFile; // RUKVAD_PRINT_FILE
        QString printName; // RUKVAD_PRINT_NAME
        QByteArray fileBytes; // of the job file named in the arguments or the environment
    };
    QList<Result> answers;
    QList<Call> calls;

    QCoro::Task<Result> run(QString program, QStringList args, std::chrono::milliseconds,
                            QProcessEnvironment env) override
    {
        Call call{program,
                  args,
                  env.value(QStringLiteral("RUKVAD_PRINT_FILE")),
                  env.value(QStringLiteral("RUKVAD_PRINT_NAME")),
                  {}};
        QString file = call.printFile;
        for (const QString &a : std::as_const(args)) {
            if (a.contains(QLatin1String("rukvad_print_")))
                file = a;
        }
        QFile f(QDir::fromNativeSeparators(file));
        if (!file.isEmpty() && f.open(QIODevice::ReadOnly))
            call.fileBytes = f.readAll();
        calls << call;
        if (answers.isEmpty())
            co_return Result{false, -1, {}, QStringLiteral("cannot start ") + program};
        co_return answers.takeFirst();
    }
};

ProcessRunner::Result ran(int exitCode, const QString &out = {}, const QString &err = {})
{
    return {true, exitCode, out, err};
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

    // The scan falls from wmic (failing) to the registry, and every tool gets its arguments as
    // data: cmd's "/c" and the command line, PowerShell's script as one argument.
    void scanFallsThroughToTheRegistry()
    {
        auto *runner = new RecordingRunner;
        runner->answers
            = {ran(1, {}, QStringLiteral("'wmic' is not recognized")), ran(0, kRegistry)};
        WinUsbPrinter spooler{std::unique_ptr<ProcessRunner>(runner)};
        const QList<WinUsbPrinterInfo> found = syncAwait(spooler.scan());
        QCOMPARE(names(found), (QStringList{"XP-80C", "POS 58 Bar"}));
        QCOMPARE(found.at(1).port, QStringLiteral("USB002"));
        QCOMPARE(runner->calls.size(), 2);
        QCOMPARE(runner->calls.at(0).program, QStringLiteral("cmd.exe"));
        QCOMPARE(runner->calls.at(0).args.first(), QStringLiteral("/c"));
        QVERIFY(runner->calls.at(0).args.last().contains(QLatin1String("wmic printer get")));
        QVERIFY(runner->calls.at(1).args.last().contains(QLatin1String("/s /v \"Port\"")));
    }

    // Nothing from wmic, an empty registry answer, no names: PowerShell's one JSON object is
    // the one printer.
    void scanEndsWithPowerShell()
    {
        auto *runner = new RecordingRunner;
        runner->answers = {ran(0, QString()), ran(0, QString()), ran(0, QString()),
                           ran(0, QStringLiteral(R"({"Name":"XP-58","PortName":"USB003"})"))};
        WinUsbPrinter spooler{std::unique_ptr<ProcessRunner>(runner)};
        const QList<WinUsbPrinterInfo> found = syncAwait(spooler.scan());
        QCOMPARE(names(found), QStringList{"XP-58"});
        QCOMPARE(runner->calls.size(), 4);
        QCOMPARE(runner->calls.at(3).program, QStringLiteral("powershell.exe"));
        QCOMPARE(runner->calls.at(3).args.mid(0, 4),
                 (QStringList{"-NoProfile", "-ExecutionPolicy", "Bypass", "-Command"}));
        QCOMPARE(runner->calls.at(3).args.size(), 5);
    }

    // Printing with no printer selected fails at once and leaves no file behind.
    void noPrinterSelected()
    {
        QTemporaryDir temp;
        auto *runner = new RecordingRunner;
        WinUsbPrinter spooler{std::unique_ptr<ProcessRunner>(runner)};
        spooler.tempFolder = temp.path();
        QVERIFY(!syncAwait(spooler.printBytes("\x1b@")));
        QCOMPARE(spooler.lastError(), QStringLiteral("no printer selected"));
        QVERIFY(runner->calls.isEmpty());
        QVERIFY(QDir(temp.path()).isEmpty());
    }

    // The whole chain of a job: the bytes in a temporary file, a binary copy to the port; a
    // copy that exits non-zero goes to the spooler's raw interface through PowerShell (not to
    // the share), which gets the file and the printer as environment values, never inside its
    // script; a copy that cannot run goes to the share name. The file is gone afterwards
    // whatever happened, and a job that did not print says so.
    void printChain_data()
    {
        QTest::addColumn<QList<ProcessRunner::Result>>("answers");
        QTest::addColumn<QStringList>("targets"); // what each run sent the file to
        QTest::addColumn<bool>("printed");
        QTest::newRow("copy to the port")
            << QList<ProcessRunner::Result>{ran(0)} << QStringList{"\\\\.\\USB001"} << true;
        QTest::newRow("copy fails, PowerShell prints")
            << QList<ProcessRunner::Result>{ran(1), ran(0, "OK\r\n")}
            << QStringList{"\\\\.\\USB001", "powershell"} << true;
        QTest::newRow("copy fails, PowerShell fails")
            << QList<ProcessRunner::Result>{ran(1), ran(0, "FAIL\r\n")}
            << QStringList{"\\\\.\\USB001", "powershell"} << false;
        QTest::newRow("copy cannot run, the share prints")
            << QList<ProcessRunner::Result>{{false, -1, {}, "timed out"}, ran(0)}
            << QStringList{"\\\\.\\USB001", "\\\\localhost\\ເຄື່ອງພິມ ຄົວ"} << true;
        QTest::newRow("nothing runs")
            << QList<ProcessRunner::Result>{}
            << QStringList{"\\\\.\\USB001", "\\\\localhost\\ເຄື່ອງພິມ ຄົວ", "powershell"} << false;
    }
    void printChain()
    {
        QFETCH(QList<ProcessRunner::Result>, answers);
        QFETCH(QStringList, targets);
        QFETCH(bool, printed);
        QTemporaryDir temp;
        auto *runner = new RecordingRunner;
        runner->answers = answers;
        WinUsbPrinter spooler{std::unique_ptr<ProcessRunner>(runner)};
        spooler.tempFolder = temp.path();
        const WinUsbPrinterInfo printer{
            QStringLiteral("ເຄື່ອງພິມ ຄົວ"), QStringLiteral("USB001"), {}, true};
        const QByteArray job("\x1b@ticket\x1dV\x00", 11);
        QCOMPARE(syncAwait(spooler.printRaw(printer, job)), printed);
        QCOMPARE(spooler.lastError().isEmpty(), printed);
        if (!printed)
            QCOMPARE(spooler.lastError(), QStringLiteral("the spooler did not take the job"));
        QCOMPARE(runner->calls.size(), targets.size());
        for (qsizetype i = 0; i < targets.size(); ++i) {
            const RecordingRunner::Call &call = runner->calls.at(i);
            QCOMPARE(call.fileBytes, job);
            if (targets.at(i) == QLatin1String("powershell")) {
                QCOMPARE(call.program, QStringLiteral("powershell.exe"));
                QCOMPARE(call.printName, printer.name);
                QVERIFY(!call.printFile.isEmpty());
                QVERIFY(!call.args.last().contains(printer.name));
                QVERIFY(call.args.last().contains(QLatin1String("RawPrinter")));
            } else {
                QCOMPARE(call.program, QStringLiteral("cmd.exe"));
                QCOMPARE(call.args.mid(0, 3), (QStringList{"/c", "copy", "/b"}));
                QVERIFY(call.args.at(3).contains(QLatin1String("rukvad_print_")));
                QCOMPARE(call.args.at(4), targets.at(i));
            }
        }
        QVERIFY2(QDir(temp.path()).isEmpty(), "the job file was left behind");
    }

    // A printer or port name that cmd would read as more than text inside quotes never
    // reaches cmd: the job goes to the spooler's interface, the name as a value.
    void unsafeNameSkipsCmd()
    {
        QTemporaryDir temp;
        auto *runner = new RecordingRunner;
        runner->answers = {ran(0, QStringLiteral("OK"))};
        WinUsbPrinter spooler{std::unique_ptr<ProcessRunner>(runner)};
        spooler.tempFolder = temp.path();
        const WinUsbPrinterInfo printer{
            QStringLiteral("Bar\" & del %TEMP%"), QStringLiteral("USB001"), {}, true};
        QVERIFY(syncAwait(spooler.printRaw(printer, "\x1b@")));
        QCOMPARE(runner->calls.size(), 1);
        QCOMPARE(runner->calls.first().program, QStringLiteral("powershell.exe"));
        QCOMPARE(runner->calls.first().printName, printer.name);
        QVERIFY(QDir(temp.path()).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestWinSpool)
#include "tst_winspool.moc"
