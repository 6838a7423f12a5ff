/*
 * Finds the spooler's printers and sends raw bytes to one of them, both by trying one Windows tool
 * after another until one succeeds. A scan runs a tool, hands its output to the readers in
 * WinSpoolParse and moves on when the list comes back empty. A print job needs a selected printer;
 * its bytes go into a temporary file, which the copy command or a PowerShell script then delivers.
 * The selection and the last error are shared by the calls, and the object must outlive a running
 * task, which still uses them after its waits.
 */
#include "winusbprinter.h"

#include "utils/helpers.h"
#include "winspoolparse.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>

using namespace std::chrono_literals;

namespace {

// Not "log": that name is the C library's logarithm too, and passing an overloaded name as
// the parsers' log is ambiguous.
void winLog(const QString &text)
{
    logapp(text);
}

// Written with the short root HKLM, but reg prints the full HKEY_LOCAL_MACHINE in its output, and
// that is what the readers look for.
const QString kPrintersKey
    = QStringLiteral("HKLM\\SYSTEM\\CurrentControlSet\\Control\\Print\\Printers");

// The PowerShell printer list: CIM, then WMI, then the print-management module, else "[]".
const QString kListScript = QStringLiteral(
    "[Console]::OutputEncoding=[Text.Encoding]::UTF8;"
    "try{Get-CimInstance Win32_Printer -ErrorAction Stop|Select-Object Name,PortName,DriverName,"
    "Local,Default|ConvertTo-Json -Compress}catch{try{Get-WmiObject -Query 'SELECT * FROM "
    "Win32_Printer' -ErrorAction Stop|Select-Object Name,PortName,DriverName,Local,Default|"
    "ConvertTo-Json -Compress}catch{try{Get-Printer -ErrorAction Stop|Select-Object Name,"
    "PortName,DriverName,Type|ConvertTo-Json -Compress}catch{'[]'}}}");

// Sends the file's bytes as one RAW document. The file and the printer come in through the
// process environment, never inside the script's text.
const QString kRawScript = QStringLiteral(R"PS(
$file = $env:RUKVAD_PRINT_FILE; $printer = $env:RUKVAD_PRINT_NAME
$bytes = [System.IO.File]::ReadAllBytes($file)
Add-Type -TypeDefinition @"
using System; using System.Runtime.InteropServices;
public class RawPrinter {
  [StructLayout(LayoutKind.Sequential, CharSet=CharSet.Unicode)]
  public class DOCINFO { public string pDocName; public string pOutputFile; public string pDataType; }
  [DllImport("winspool.drv", CharSet=CharSet.Unicode, SetLastError=true)] public static extern bool OpenPrinter(string n, out IntPtr h, IntPtr d);
  [DllImport("winspool.drv", SetLastError=true)] public static extern bool ClosePrinter(IntPtr h);
  [DllImport("winspool.drv", CharSet=CharSet.Unicode, SetLastError=true)] public static extern bool StartDocPrinter(IntPtr h, int level, [In] DOCINFO di);
  [DllImport("winspool.drv", SetLastError=true)] public static extern bool EndDocPrinter(IntPtr h);
  [DllImport("winspool.drv", SetLastError=true)] public static extern bool StartPagePrinter(IntPtr h);
  [DllImport("winspool.drv", SetLastError=true)] public static extern bool EndPagePrinter(IntPtr h);
  [DllImport("winspool.drv", SetLastError=true)] public static extern bool WritePrinter(IntPtr h, IntPtr b, int n, out int w);
  public static bool SendRawData(string name, byte[] bytes) {
    IntPtr h; if (!OpenPrinter(name, out h, IntPtr.Zero)) return false;
    DOCINFO di = new DOCINFO(); di.pDocName = "RukVAD Receipt"; di.pOutputFile = null; di.pDataType = "RAW";
    if (!StartDocPrinter(h, 1, di)) { ClosePrinter(h); return false; }
    if (!StartPagePrinter(h)) { EndDocPrinter(h); ClosePrinter(h); return false; }
    IntPtr p = Marshal.AllocCoTaskMem(bytes.Length); Marshal.Copy(bytes, 0, p, bytes.Length);
    int written; bool ok = WritePrinter(h, p, bytes.Length, out written); Marshal.FreeCoTaskMem(p);
    EndPagePrinter(h); EndDocPrinter(h); ClosePrinter(h);
    return ok && written == bytes.Length;
  }
}
"@
if ([RawPrinter]::SendRawData($printer, $bytes)) { 'OK' } else { 'FAIL' }
)PS");

} // namespace

// Whether cmd takes the text as plain data inside double quotes: no quote to close them, no
// percent sign to expand, no line break.
static bool cmdSafe(const QString &text)
{
    // Control characters below 0x20 are refused as a group, so a tab fails as well as a line
    // break. "Bill 80mm" passes, "Bill%PATH%" does not, and empty text passes.
    for (const QChar c : text) {
        if (c == QLatin1Char('"') || c == QLatin1Char('%') || c.unicode() < 0x20)
            return false;
    }
    return true;
}

// A runner passed in belongs to this object from here on; a null one is replaced by the system's.
WinUsbPrinter::WinUsbPrinter(std::unique_ptr<ProcessRunner> runner)
    : tempFolder(QDir::tempPath())
    , m_runner(runner ? std::move(runner) : ProcessRunner::system())
{
}

// The parameters are taken by value because a coroutine keeps its own copies while it is
// suspended; references could outlive what the caller passed.
QCoro::Task<WinUsbPrinter::Run> WinUsbPrinter::run(QString program, QStringList args,
                                                   std::chrono::milliseconds timeout,
                                                   QProcessEnvironment env)
{
    Run result
        = co_await m_runner->run(std::move(program), std::move(args), timeout, std::move(env));
    co_return result;
}

// An empty list stands for a failed tool as well as for one that found nothing, so both lead to
// the next. The time limits add up to 10 + 8 + 6 + 12 = 36 seconds if every step is needed. The
// last error is set only when the final step finds nothing; a successful scan leaves it as it was.
QCoro::Task<QList<WinUsbPrinterInfo>> WinUsbPrinter::scan()
{
    winLog(QStringLiteral("[WinUSB] scanning via wmic..."));
    QList<WinUsbPrinterInfo> found = co_await scanWmic();
    if (!found.isEmpty())
        co_return found;
    winLog(QStringLiteral("[WinUSB] wmic failed, trying registry..."));
    found = co_await scanRegistry();
    if (!found.isEmpty())
        co_return found;
    winLog(QStringLiteral("[WinUSB] registry failed, trying PowerShell..."));
    found = co_await scanPowerShell();
    if (found.isEmpty())
        m_lastError = QStringLiteral("no printer in the spooler");
    co_return found;
}

QCoro::Task<QList<WinUsbPrinterInfo>> WinUsbPrinter::scanWmic()
{
    // Program and arguments are named before the wait: GCC 12 miscompiles string literals
    // built inside a co_await's arguments.
    const QString program = QStringLiteral("cmd.exe");
    // chcp 65001 switches the console to UTF-8 so that names outside ASCII survive, and >nul keeps
    // its message out of the text to be parsed. The && starts wmic only if the switch worked.
    const QStringList args{
        QStringLiteral("/c"),
        QStringLiteral(
            "chcp 65001 >nul && wmic printer get Name,PortName,DriverName,Local /format:csv")};
    const Run r = co_await run(program, args, 10s);
    if (!r.ran) {
        winLog(QStringLiteral("[WinUSB] wmic exception: ") + r.err);
        co_return {};
    }
    winLog(QStringLiteral("[WinUSB] wmic exit=%1").arg(r.exitCode));
    winLog(QStringLiteral("[WinUSB] wmic stderr: ") + r.err);
    // Output from a failed wmic is not parsed; the empty list sends scan() on to the registry.
    if (r.exitCode != 0) {
        winLog(QStringLiteral("[WinUSB] wmic error: ") + r.err);
        co_return {};
    }
    co_return WinSpoolParse::wmicCsv(r.out, WinSpoolParse::Log(winLog));
}

QCoro::Task<QList<WinUsbPrinterInfo>> WinUsbPrinter::scanRegistry()
{
    const QString program = QStringLiteral("cmd.exe");
    const QStringList args{
        QStringLiteral("/c"),
        QStringLiteral("chcp 65001 >nul && reg query \"%1\" /s /v \"Port\"").arg(kPrintersKey)};
    const Run r = co_await run(program, args, 8s);
    if (!r.ran) {
        winLog(QStringLiteral("[WinUSB] registry exception: ") + r.err);
        co_return {};
    }
    winLog(QStringLiteral("[WinUSB] reg query exit=%1").arg(r.exitCode));
    // The exit code is only logged here. Whether there is any text decides: none leads to the
    // simpler query, whose printers have a name but no port.
    if (r.out.trimmed().isEmpty()) {
        QList<WinUsbPrinterInfo> names = co_await scanRegistryNames();
        co_return names;
    }
    co_return WinSpoolParse::registryPorts(r.out, WinSpoolParse::Log(winLog));
}

QCoro::Task<QList<WinUsbPrinterInfo>> WinUsbPrinter::scanRegistryNames()
{
    const QString program = QStringLiteral("cmd.exe");
    const QStringList args{QStringLiteral("/c"),
                           QStringLiteral("chcp 65001 >nul && reg query \"%1\"").arg(kPrintersKey)};
    const Run r = co_await run(program, args, 6s);
    if (!r.ran) {
        winLog(QStringLiteral("[WinUSB] registry names-only exception: ") + r.err);
        co_return {};
    }
    // An empty list here becomes the result of scanRegistry() as well, so scan() goes on to
    // PowerShell.
    if (r.exitCode != 0)
        co_return {};
    co_return WinSpoolParse::registryNames(r.out, WinSpoolParse::Log(winLog));
}

QCoro::Task<QList<WinUsbPrinterInfo>> WinUsbPrinter::scanPowerShell()
{
    const QString program = QStringLiteral("powershell.exe");
    // -NoProfile keeps the user's profile scripts from adding their own output to the JSON or
    // using up the time limit.
    const QStringList args{QStringLiteral("-NoProfile"), QStringLiteral("-ExecutionPolicy"),
                           QStringLiteral("Bypass"), QStringLiteral("-Command"), kListScript};
    const Run r = co_await run(program, args, 12s);
    if (!r.ran) {
        winLog(QStringLiteral("[WinUSB] PowerShell exception: ") + r.err);
        co_return {};
    }
    winLog(QStringLiteral("[WinUSB] PowerShell exit=%1").arg(r.exitCode));
    winLog(QStringLiteral("[WinUSB] PowerShell stderr: ") + r.err);
    if (r.exitCode != 0) {
        winLog(QStringLiteral("[WinUSB] PowerShell error"));
        co_return {};
    }
    const QString out = r.out.trimmed();
    winLog(QStringLiteral("[WinUSB] PowerShell output length: %1").arg(out.size()));
    // "[]" is what the script itself prints when all three of its sources fail, so there is
    // nothing to parse.
    if (out.isEmpty() || out == QLatin1String("[]"))
        co_return {};
    co_return WinSpoolParse::wmiJson(out, WinSpoolParse::Log(winLog));
}

// Only remembers the printer and does not check that it exists; a wrong name or port shows when a
// job is printed.
void WinUsbPrinter::select(const WinUsbPrinterInfo &info)
{
    m_selected = info;
    winLog(QStringLiteral("[WinUSB] selected: ") + info.name + QStringLiteral(" port=")
           + info.port);
}

QCoro::Task<bool> WinUsbPrinter::printRaw(WinUsbPrinterInfo printer, QByteArray bytes)
{
    // The given printer stays selected afterwards, so a later printBytes() without a new select()
    // goes to it too.
    if (!m_selected || *m_selected != printer)
        select(printer);
    const bool printed = co_await printBytes(bytes);
    co_return printed;
}

// Tries the routes in order and stops at the first that reports success. True means that a tool
// accepted the bytes, not that paper came out.
QCoro::Task<bool> WinUsbPrinter::printBytes(QByteArray bytes)
{
    if (!m_selected) {
        winLog(QStringLiteral("[WinUSB] printBytes: no printer selected"));
        m_lastError = QStringLiteral("no printer selected");
        co_return false;
    }
    // A copy, so that a select() made during one of the waits below can't send the rest of this
    // job to another printer.
    const WinUsbPrinterInfo printer = *m_selected;
    const QString path
        = QDir(tempFolder)
              .filePath(
                  QStringLiteral("rukvad_print_%1.bin").arg(QDateTime::currentMSecsSinceEpoch()));
    // cmd's copy reads a forward slash as the start of a switch, so C:/Temp/a.bin has to become
    // C:\Temp\a.bin.
    const QString nativePath = QDir::toNativeSeparators(path);
    bool result = false;
    {
        // The inner block closes the file before another process opens it.
        QFile file(path);
        // Written data may still sit in a buffer, so a full disk can first show at flush(). A
        // short write counts as a failure too, because part of a receipt must not be printed.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()
            || !file.flush()) {
            winLog(QStringLiteral("[WinUSB] printBytes error: ") + file.errorString());
            file.remove();
            m_lastError = file.errorString();
            co_return false;
        }
    }
    // QProcess quotes each argument; a name or path that cmd would still read as more than
    // text inside quotes skips the copy and goes to the spooler interface.
    Run copy;
    if (!cmdSafe(nativePath) || !cmdSafe(printer.port) || !cmdSafe(printer.name)) {
        copy.err = QStringLiteral("name not safe for cmd");
    } else {
        const QString program = QStringLiteral("cmd.exe");
        // /b copies byte for byte; in text mode copy can take the byte 0x1A as the end of the
        // file. The target for port USB001 is \\.\USB001, the device itself rather than a file of
        // that name.
        const QStringList args{QStringLiteral("/c"), QStringLiteral("copy"), QStringLiteral("/b"),
                               nativePath, QStringLiteral("\\\\.\\") + printer.port};
        copy = co_await run(program, args, 10s);
    }
    // Depends on the first copy not having run, not on its exit code: a copy that ran and returned
    // an error goes straight on to PowerShell. The name and the path are tested again because this
    // branch can also follow a skipped first copy.
    if (!copy.ran && cmdSafe(printer.name) && cmdSafe(nativePath)) {
        winLog(QStringLiteral("[WinUSB] direct port failed, trying share name: ") + copy.err);
        const QString program = QStringLiteral("cmd.exe");
        const QStringList args{QStringLiteral("/c"), QStringLiteral("copy"), QStringLiteral("/b"),
                               nativePath, QStringLiteral("\\\\localhost\\") + printer.name};
        copy = co_await run(program, args, 10s);
    }
    // An exit code means something only if the process ran, so both are tested.
    if (copy.ran && copy.exitCode == 0) {
        winLog(QStringLiteral("[WinUSB] print OK via port=") + printer.port);
        result = true;
    } else {
        winLog(QStringLiteral("[WinUSB] copy failed (exit=%1), trying PowerShell...")
                   .arg(copy.exitCode));
        // This route needs no cmdSafe() test, since no cmd command line is built from the path or
        // the name.
        result = co_await _printViaPowerShell(nativePath, printer.name);
    }
    // Deleted only after the last route, because the PowerShell script reads the same file.
    QFile::remove(path);
    // Success clears an error left by an earlier job. On failure the caller gets one general text,
    // and the reason given by each tool is only in the log.
    m_lastError = result ? QString() : QStringLiteral("the spooler did not take the job");
    co_return result;
}

QCoro::Task<bool> WinUsbPrinter::_printViaPowerShell(QString file, QString printerName)
{
    // Starts from this process's own environment so that PowerShell keeps PATH and the other
    // variables it relies on, then adds the two that the script reads.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("RUKVAD_PRINT_FILE"), file);
    env.insert(QStringLiteral("RUKVAD_PRINT_NAME"), printerName);
    const QString program = QStringLiteral("powershell.exe");
    const QStringList args{QStringLiteral("-NoProfile"), QStringLiteral("-ExecutionPolicy"),
                           QStringLiteral("Bypass"), QStringLiteral("-Command"), kRawScript};
    const Run r = co_await run(program, args, 15s, env);
    if (!r.ran) {
        winLog(QStringLiteral("[WinUSB] PowerShell print error: ") + r.err);
        co_return false;
    }
    winLog(QStringLiteral("[WinUSB] PowerShell raw print result: ") + r.out.trimmed());
    // The script prints OK only when the spooler took every byte: 512 written of 900 gives FAIL.
    // Searching for the word tolerates the line break after it, and "FAIL" does not contain it.
    co_return r.out.contains(QLatin1String("OK"));
}
