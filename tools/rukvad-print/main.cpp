// rukvad-print: tickets, receipts and drawer pulses from the command line, for shop
// technicians checking a printer and for tests. Exit 0 on success, 1 on a failed print,
// 2 on bad input.
#include "models/jsonfields.h"
#include "models/notiorderoneitem.h"
#include "models/receiptsalemodel.h"
#include "printing/escposbuilder.h"
#include "printing/lanprinter.h"
#include "printing/receiptpages.h"
#include "printing/renderimagereceipt.h"
#include "utils/helpers.h"

#include <QCoroTask>
#include <QFile>
#include <QGuiApplication>
#include <QStringList>
#include <QTimer>

#include <cstdio>

namespace {

// Thrown by the helpers and by run(), and caught only in runAndExit(), which prints the message
// and turns the code into the process exit status.
struct Failure
{
    // A 2 also makes runAndExit() print the usage text; a 1 does not.
    int code;
    QString message;
};

// Returns an object or throws, so callers can look up keys without checking the type first.
Json readJsonFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure{2, QStringLiteral("cannot read %1: %2").arg(path, file.errorString())};
    // The false turns off parser exceptions: malformed text comes back as a discarded value, which
    // the next check reports together with valid JSON that is an array or a plain value.
    Json j = Json::parse(file.readAll().toStdString(), nullptr, false);
    if (j.is_discarded() || !j.is_object())
        throw Failure{2, QStringLiteral("%1 is not a JSON object").arg(path)};
    return j;
}

// Refuses everything but the two widths, which lets later code treat "not 384" as 80 mm paper.
int dotWidth(const QString &text)
{
    bool ok = false;
    const int width = text.toInt(&ok);
    if (!ok || (width != 384 && width != 576))
        throw Failure{2, QStringLiteral("width must be 384 (58 mm) or 576 (80 mm)")};
    return width;
}

// Splits at the last colon, so a host that contains colons itself stays whole. For "printer:9100"
// the colon is at 7, giving host "printer" and port 9100. With ":9100" or no colon at all, ok
// stays false and the text is refused.
QPair<QString, int> hostPort(const QString &text)
{
    const int colon = text.lastIndexOf(QLatin1Char(':'));
    bool ok = false;
    const int port = colon > 0 ? text.mid(colon + 1).toInt(&ok) : 0;
    if (!ok || port <= 0 || port > 65535)
        throw Failure{2, QStringLiteral("expected HOST:PORT, got \"%1\"").arg(text)};
    return {text.left(colon), port};
}

QList<QByteArray> receiptPages(const QString &path, int width)
{
    const Json j = readJsonFile(path);
    ReceiptData data;
    try {
        // Accepts either a wrapper object with the sale under "receipt" or the bare sale itself.
        // The shop details below are read from the outer object in both cases.
        data.receipt = ReceiptSaleModel::fromJson(j.contains("receipt") ? j["receipt"] : j);
    } catch (const JsonParseError &e) {
        // A sale that doesn't parse is turned into a Failure with code 2, so it is reported as bad
        // input along with the file's path.
        throw Failure{2, QStringLiteral("%1: %2").arg(path, QString::fromUtf8(e.what()))};
    }
    data.shopName = readText(j, "shop");
    data.address = readText(j, "address");
    data.phone = readText(j, "phone");
    data.thanks = QStringLiteral(" ຂອບໃຈທີ່ໃຊ້ບໍລິການ 🙏");
    QList<ReceiptItem> items;
    for (const ProductModelSale &p : data.receipt.products)
        items.append({p.name, p.qty, p.price});
    if (items.isEmpty())
        throw Failure{2, QStringLiteral("%1 has no products").arg(path)};
    return buildReceiptPagesPng(data, {}, width == 576, !data.receipt.table.isEmpty(), items,
                                QStringLiteral("receipt"));
}

NotiOrderOneItem kitchenLine(const QString &path)
{
    return NotiOrderOneItem::fromJson(readJsonFile(path));
}

// Builds a line in memory, so the test command needs no JSON file. The text mixes Lao, including
// vowel and tone marks, with Latin letters, so one ticket shows how both print.
NotiOrderOneItem testLine()
{
    NotiOrderOneItem line;
    line.ids = generateCode();
    line.sender = QStringLiteral("RUK VAD");
    line.createdAt = QDateTime::currentDateTime().toString(Qt::ISODateWithMs);
    line.name = QStringLiteral("ທົດສອບ ເຄື່ອງພິມ / Test print");
    line.qty = QStringLiteral("1");
    line.remark = QStringLiteral("ກຂຄ ຈສຊ ຍດຕ ເຜີ ເຂົ້າ ແກ້ວ");
    return line;
}

void usage()
{
    std::fputs(
        "usage: rukvad-print COMMAND ...\n"
        "  ticket LINE.json OUT.png [WIDTH]          render a kitchen ticket (WIDTH 384 or 576)\n"
        "  receipt RECEIPT.json OUTPREFIX [WIDTH]    render receipt pages to OUTPREFIX-N.png\n"
        "  send-ticket LINE.json HOST:PORT [WIDTH]   print a kitchen ticket\n"
        "  send-receipt RECEIPT.json HOST:PORT [WIDTH]\n"
        "  drawer HOST:PORT                          pulse the cash drawer\n"
        "  test HOST:PORT [WIDTH]                    print a test ticket\n",
        stderr);
}

// The command name is taken off first, so arg(0) is the first word after it. Every branch ends in
// co_return, and reaching the end means that no command matched.
QCoro::Task<int> run(QStringList args)
{
    if (args.isEmpty())
        throw Failure{2, QStringLiteral("no command")};
    const QString command = args.takeFirst();
    // Throws for a missing argument instead of indexing past the end of the list.
    auto arg = [&](int i) {
        if (i >= args.size())
            throw Failure{2, QStringLiteral("%1: missing argument").arg(command)};
        return args.at(i);
    };
    // The width is optional: left out it is 576, but one that is given must pass dotWidth().
    auto width = [&](int i) { return i < args.size() ? dotWidth(args.at(i)) : 576; };
    // The printer calls take a paper label rather than dots, so 384 becomes "58 mm" and 576
    // becomes "80 mm".
    auto paper = [](int w) { return w == 384 ? QStringLiteral("58 mm") : QStringLiteral("80 mm"); };

    if (command == QLatin1String("ticket")) {
        const NotiOrderOneItem line = kitchenLine(arg(0));
        const QImage image = co_await RenderImageReceipt::I().renderReceiptImage(
            RenderImageReceipt::orderToPrintMap(line), width(2));
        if (!image.save(arg(1), "PNG"))
            throw Failure{1, QStringLiteral("cannot write %1").arg(arg(1))};
        std::printf("%s\n", qPrintable(arg(1)));
        co_return 0;
    }
    if (command == QLatin1String("receipt")) {
        const auto pages = receiptPages(arg(0), width(2));
        for (int i = 0; i < pages.size(); ++i) {
            // Pages are numbered from 1: prefix "out" with two pages gives out-1.png and
            // out-2.png.
            const QString out = QStringLiteral("%1-%2.png").arg(arg(1)).arg(i + 1);
            QFile file(out);
            // A write that takes fewer bytes than the page holds counts as a failure, just like a
            // file that can't be opened.
            if (!file.open(QIODevice::WriteOnly) || file.write(pages.at(i)) != pages.at(i).size())
                throw Failure{1, QStringLiteral("cannot write %1").arg(out)};
            std::printf("%s\n", qPrintable(out));
        }
        co_return 0;
    }
    if (command == QLatin1String("send-ticket") || command == QLatin1String("test")) {
        const bool test = command == QLatin1String("test");
        const NotiOrderOneItem line = test ? testLine() : kitchenLine(arg(0));
        // The test command has no file argument, so its host and width each sit one place earlier
        // than for send-ticket.
        const auto [host, port] = hostPort(arg(test ? 0 : 1));
        const bool printed
            = co_await LanPrinter::I().printOrderAt(line, host, port, paper(width(test ? 1 : 2)));
        co_return printed ? 0 : 1;
    }
    if (command == QLatin1String("send-receipt")) {
        // Kept in a variable because the pages are rendered at this width and the paper label sent
        // with them must match it.
        const int w = width(2);
        const auto pages = receiptPages(arg(0), w);
        const auto [host, port] = hostPort(arg(1));
        const bool printed
            = co_await LanPrinter::I().printReceiptPngAt(pages, host, port, paper(w));
        co_return printed ? 0 : 1;
    }
    if (command == QLatin1String("drawer")) {
        const auto [host, port] = hostPort(arg(0));
        const bool opened = co_await LanPrinter::I().openCashDrawerLan(host, port);
        co_return opened ? 0 : 1;
    }
    throw Failure{2, QStringLiteral("unknown command \"%1\"").arg(command)};
}

// Takes args by value because the coroutine can suspend and outlive its caller's copy.
QCoro::Task<> runAndExit(QStringList args)
{
    int status = 0;
    try {
        // An exception thrown inside run(), even after it has suspended, comes out again at this
        // co_await, so the handlers below see it.
        status = co_await run(std::move(args));
    } catch (const Failure &f) {
        std::fprintf(stderr, "rukvad-print: %s\n", qPrintable(f.message));
        if (f.code == 2)
            usage();
        status = f.code;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "rukvad-print: %s\n", e.what());
        status = 1;
    }
    if (status == 1)
        std::fputs("rukvad-print: the printer did not take the job\n", stderr);
    // Makes app.exec() in main() return this status. It has an effect only while the event loop is
    // running.
    QCoreApplication::exit(status);
}

} // namespace

int main(int argc, char *argv[])
{
    // Drawing text needs a GUI application; nothing is ever shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform plugin is loaded in this constructor, so the variable must be set before it. A
    // non-empty value already in the environment is kept.
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    // Starts the work from the event loop, not before it: a command that fails at once would
    // otherwise call exit() before exec() and leave the program running forever.
    QTimer::singleShot(0, &app, [args] { runAndExit(args); });
    return app.exec();
}
